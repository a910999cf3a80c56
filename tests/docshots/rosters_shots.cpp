// The roster chooser and the roster editor with a full class, the roster prompts, and the
// attendance picker with a long class name.
#include "app/FirstTime.h"
#include "attendance/AttendanceRosterPicker.h"
#include "docshots/Shots.h"
#include "rosters/EraseEverythingQuestion.h"
#include "rosters/RosterChooser.h"
#include "rosters/RosterEditor.h"
#include "support/Rosters.h"

namespace quillon::test {
namespace {

using rosters::RosterFile;
namespace stem = rosters::stem;

// Writes three class names, and students for the first class only, then pictures the roster
// windows that read them. Lists are saved before a window is first asked for, so that it can find
// them when it opens.
class RosterShots : public Shots<ProgramFixture> {
protected:
    void SetUp() override
    {
        const QStringList classes = {QStringLiteral("Room 12"), QStringLiteral("Grade 2 Art"), QStringLiteral("Reading Group")};
        // Rosters are numbered from 1 but the list from 0: roster 2 gets classes[1], Grade 2 Art.
        for (int n = 1; n <= classes.size(); ++n)
            SaveListFile(RosterFile(stem::ClassName, NumberToText(n)), {classes[n - 1]});
        SaveListFile(RosterFile(stem::Names, QStringLiteral("1")), SampleClassNames());
        SaveListFile(RosterFile(stem::StudentNumber, QStringLiteral("1")), {QStringLiteral("31")});
    }
};

TEST_F(RosterShots, Chooser)
{
    RosterChooser& chooser = forms::the<RosterChooser>();
    Shoot(chooser, QStringLiteral("roster-chooser.png"));
}

TEST_F(RosterShots, EditorWithAFullClass)
{
    RosterChooser::Roster_Click(1);
    // The click above must have opened the editor, since the pointer found here is used at once.
    RosterEditor& editor = *forms::find<RosterEditor>();
    Shoot(editor, QStringLiteral("roster-editor.png"));
}

TEST_F(RosterShots, Prompts)
{
    Shoot(forms::the<SortWarning>(), QStringLiteral("roster-sort-warning.png"));
    Shoot(forms::the<EraseEverythingQuestion>(), QStringLiteral("roster-erase-prompt.png"));
    Shoot(forms::the<FirstTime>(), QStringLiteral("first-time-prompt.png"));
}

TEST_F(RosterShots, PickerWithLongClassNames)
{
    // Replaces the name SetUp saved for roster 2, leaving its neighbours with short names to
    // compare with.
    SaveListFile(RosterFile(stem::ClassName, QStringLiteral("2")), {QStringLiteral("Mrs. Kowalczyk-Brown's Grade 2/3 Class")});
    // Saved before the picker is fetched on the next line.
    SaveListFile(rosters::kRosterNumberFile, {QStringLiteral("3")});
    Shoot(forms::the<AttendanceRosterPicker>(), QStringLiteral("roster-picker-long-names.png"));
}

} // namespace
} // namespace quillon::test
