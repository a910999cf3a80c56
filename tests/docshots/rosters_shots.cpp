// The roster chooser and the roster editor with a full class, the roster prompts, and the
// attendance picker with a long class name.
#include "app/FirstTime.h"
#include "attendance/ChooseRosterQuick.h"
#include "docshots/Shots.h"
#include "rosters/AreYouSureERASEEVERYTHING.h"
#include "rosters/ChooseClassRoster.h"
#include "rosters/EditRosterV3.h"
#include "support/Rosters.h"

namespace quillon::test {
namespace {

using rosters::RosterFile;
namespace stem = rosters::stem;

class RosterShots : public Shots<ProgramFixture> {
protected:
    void SetUp() override
    {
        const QStringList classes = {QStringLiteral("Room 12"), QStringLiteral("Grade 2 Art"), QStringLiteral("Reading Group")};
        for (int n = 1; n <= classes.size(); ++n)
            SaveListFile(RosterFile(stem::ClassName, NumberToText(n)), {classes[n - 1]});
        SaveListFile(RosterFile(stem::Names, QStringLiteral("1")), SampleClassNames());
        SaveListFile(RosterFile(stem::StudentNumber, QStringLiteral("1")), {QStringLiteral("31")});
    }
};

TEST_F(RosterShots, Chooser)
{
    ChooseClassRoster& chooser = forms::the<ChooseClassRoster>();
    Shoot(chooser, QStringLiteral("roster-chooser.png"));
}

TEST_F(RosterShots, EditorWithAFullClass)
{
    ChooseClassRoster::Roster_Click(1);
    EditRosterV3& editor = *forms::find<EditRosterV3>();
    Shoot(editor, QStringLiteral("roster-editor.png"));
}

TEST_F(RosterShots, Prompts)
{
    Shoot(forms::the<MsgResetRoster>(), QStringLiteral("roster-sort-warning.png"));
    Shoot(forms::the<AreYouSureERASEEVERYTHING>(), QStringLiteral("roster-erase-prompt.png"));
    Shoot(forms::the<FirstTime>(), QStringLiteral("first-time-prompt.png"));
}

TEST_F(RosterShots, PickerWithLongClassNames)
{
    SaveListFile(RosterFile(stem::ClassName, QStringLiteral("2")), {QStringLiteral("Mrs. Kowalczyk-Brown's Grade 2/3 Class")});
    SaveListFile(rosters::kRosterNumberFile, {QStringLiteral("3")});
    Shoot(forms::the<ChooseRosterQuick>(), QStringLiteral("roster-picker-long-names.png"));
}

} // namespace
} // namespace quillon::test
