/*
 * Keeps a list of holders of roster data and calls them around the editor's work: before a load so
 * that they save, and after a write so that they take up the new data. A holder has to be signed
 * up before either call to be reached. After a write, the windows shown beforehand are compared
 * with those still open, and the teacher is told which ones closed.
 */
#include "rosters/RosterHolders.h"

#include "forms/Forms.h"
#include "rosters/RosterFiles.h"

#include <algorithm>
#include <vector>

namespace quillon::rosters {
namespace {

std::vector<RosterHolder>& holders()
{
    // Created on first use, so a sign-up made while the program's statics are still being set up
    // finds the list ready.
    static std::vector<RosterHolder> signedUp;
    return signedUp;
}

std::vector<forms::Form*> shownWindows()
{
    std::vector<forms::Form*> shown = forms::Registry::instance().openForms();
    std::erase_if(shown, [](const forms::Form* form) { return !form->visible() || form->teacherName().isEmpty(); });
    return shown;
}

// "the store", "the store and the ticket draw", "a, b and c".
QString spokenList(const QStringList& names)
{
    if (names.size() < 2)
        return names.value(0);
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + names.last();
}

} // namespace

StudentRows StudentRows::none()
{
    StudentRows rows;
    rows.cameFrom.fill(-1);
    return rows;
}

void SignUpRosterHolder(RosterHolder holder)
{
    auto& all = holders();
    // The name identifies a holder: signing up again replaces the entry in place, so it is not
    // called twice. A callback must not sign up a new holder, since growing the list would
    // invalidate the loops running over it.
    const auto same = std::find_if(all.begin(), all.end(), [&](const RosterHolder& h) { return h.name == holder.name; });
    if (same != all.end())
        *same = std::move(holder);
    else
        all.push_back(std::move(holder));
}

void BeforeEditorLoadsRoster(const QString& rosterNum)
{
    // Nothing is caught here, so a save that throws ends the loop and reaches the caller.
    for (const RosterHolder& holder : holders())
        holder.saveIfHolding(rosterNum);
}

void AfterEditorWroteRoster(const QString& rosterNum, const QString& className, const std::optional<StudentRows>& rows)
{
    // Taken before any callback runs, because a fresh set-up may close a window and the comparison
    // below needs to know it was shown. The window objects must outlive their closing, as their
    // names are read afterwards.
    const std::vector<forms::Form*> before = shownWindows();
    // What is kept outside the windows follows the students first: a window set up afresh shows it.
    for (const RosterHolder& holder : holders()) {
        if (rows && holder.studentsWritten)
            holder.studentsWritten(rosterNum, className, *rows);
    }
    // Each holder reports its own failure; one that fails never keeps the others from their
    // fresh set-up.
    for (const RosterHolder& holder : holders())
        ReportAndGoOn(QStringLiteral("set up the saved class again"),
                      QStringLiteral("The class roster was saved; the window that showed it closed without saving "
                                     "over it."),
                      [&] { holder.setUpAfreshIfHolding(rosterNum); });

    const std::vector<forms::Form*> open = forms::Registry::instance().openForms();
    QStringList closed;
    for (forms::Form* window : before) {
        if (std::find(open.begin(), open.end(), window) == open.end())
            closed.append(window->teacherName());
    }
    if (closed.isEmpty())
        return;
    const QString saved = IsRosterInUse(className)
                              ? QStringLiteral("\"%1\" was saved").arg(CutShort(className.trimmed(), 60))
                              : QStringLiteral("The class roster was cleared");
    forms::ShowMessage(QStringLiteral("Quillon"),
                       QStringLiteral("%1, so %2, which showed the class as it was before, closed. "
                                      "Open %3 again to go on with the saved class.")
                           .arg(saved, spokenList(closed), closed.size() == 1 ? QStringLiteral("it") : QStringLiteral("them")));
}

} // namespace quillon::rosters
