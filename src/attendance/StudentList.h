#pragma once
// The attendance screen's absent and present lists. Students are kept by slot, so two
// students who share a name stay apart; the names are what the day file shows.
#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>

namespace quillon {

struct ListedStudent {
    int slot; // 1 to 31
    QString name;
};

class StudentList {
public:
    // Adds the student at the end.
    void add(int slot, const QString& name) { entries_.append({slot, name}); }
    // Takes the slot's entries off the list; false when it held none.
    bool remove(int slot) { return entries_.removeIf([slot](const ListedStudent& s) { return s.slot == slot; }) > 0; }
    bool contains(int slot) const
    {
        return std::any_of(entries_.begin(), entries_.end(), [slot](const ListedStudent& s) { return s.slot == slot; });
    }
    void clear() { entries_.clear(); }
    int count() const { return static_cast<int>(entries_.size()); }
    const QList<ListedStudent>& entries() const { return entries_; }
    QStringList names() const
    {
        QStringList names;
        for (const ListedStudent& student : entries_)
            names.append(student.name);
        return names;
    }

private:
    QList<ListedStudent> entries_;
};

} // namespace quillon
