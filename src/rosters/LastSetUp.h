#pragma once
// What a roster tool (the attendance screen, the bank board) was last set up for by a
// launch: the roster number and the class name, the latter in the window's own
// PrevClassNameTXT field. A launch that finds the same roster and class only shows the
// window again, which keeps its state; any other launch records the choice and sets up.
#include "forms/Controls.h"

#include <QString>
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
    }
    // The next launch sets the window up afresh (its roster's files were rewritten).
    void forget() { rosterNum_.reset(); }
    const std::optional<QString>& rosterNum() const { return rosterNum_; }

private:
    forms::Field& className_;
    std::optional<QString> rosterNum_;
};

} // namespace quillon
