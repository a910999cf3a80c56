#pragma once
// What a roster tool (the attendance screen, the bank board) was last set up for by a
// launch: the roster number and the class name, the latter in the window's own
// PrevClassNameTXT field. A launch that finds the same roster and class only shows the
// window again, which keeps its state; any other launch records the choice and sets up.
#include "forms/Controls.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace quillon {

class LastSetUp {
public:
    explicit LastSetUp(forms::Field& prevClassName) : className_(prevClassName) {}

    // SameClassCheck: both equal the record, as exact text. A new record equals no roster.
    bool sameClass(const QString& rosterNum, const QString& className) const
    {
        return rosterNum_ == rosterNum && className_.text() == className;
    }
    void record(const QString& rosterNum, const QString& className)
    {
        className_.setText(className);
        rosterNum_ = rosterNum;
        changed();
    }
    // The next launch sets the window up afresh (its roster's files were rewritten).
    void forget()
    {
        rosterNum_.reset();
        changed();
    }
    const std::optional<QString>& rosterNum() const { return rosterNum_; }

    // Which set-up the window holds: a number no other set-up of any window has had, so a
    // window that acts on this one's class can tell that the class is still the one it opened on.
    std::uint64_t setUpNumber() const { return setUpNumber_; }
    // Runs after every record and forget (windows acting on this one's class close).
    std::function<void()> onChange;

private:
    void changed()
    {
        static std::uint64_t lastNumber = 0;
        setUpNumber_ = ++lastNumber;
        if (onChange)
            onChange();
    }

    forms::Field& className_;
    std::optional<QString> rosterNum_;
    std::uint64_t setUpNumber_ = 0;
};

} // namespace quillon
