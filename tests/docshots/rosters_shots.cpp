// Pictures of the roster chooser and the roster editor with a full class, for the docs.
// Disabled: run with --gtest_also_run_disabled_tests --gtest_filter='*RosterScreenshots*'.
#include "app/FirstTime.h"
#include "attendance/ChooseRosterQuick.h"
#include "rosters/AreYouSureERASEEVERYTHING.h"
#include "rosters/ChooseClassRoster.h"
#include "rosters/EditRosterV3.h"
#include "support/Rosters.h"
#include "support/TestProgram.h"

#include <QPixmap>

namespace quillon {
namespace {

using rosters::RosterFile;
namespace stem = rosters::stem;

class RosterScreenshots : public test::ProgramFixture {
protected:
    void SetUp() override
    {
        if (test::ScreenshotFolder().isEmpty())
            GTEST_SKIP() << "set QUILLON_SCREENSHOTS to a folder to write the pictures";
        const QStringList classes = {QStringLiteral("Room 12"), QStringLiteral("Grade 2 Art"), QStringLiteral("Reading Group")};
        for (int n = 1; n <= classes.size(); ++n)
            SaveListFile(RosterFile(stem::ClassName, NumberToText(n)), {classes[n - 1]});
        SaveListFile(RosterFile(stem::Names, QStringLiteral("1")), test::SampleClassNames());
        SaveListFile(RosterFile(stem::StudentNumber, QStringLiteral("1")), {QStringLiteral("31")});
    }
};

TEST_F(RosterScreenshots, Chooser)
{
    ChooseClassRoster& chooser = forms::the<ChooseClassRoster>();
    test::SaveScreenshot(chooser, QStringLiteral("roster-chooser.png"));
}

TEST_F(RosterScreenshots, EditorWithAFullClass)
{
    ChooseClassRoster::Roster_Click(1);
    EditRosterV3& editor = *forms::find<EditRosterV3>();
    test::SaveScreenshot(editor, QStringLiteral("roster-editor.png"));
}

TEST_F(RosterScreenshots, Prompts)
{
    test::SaveScreenshot(forms::the<MsgResetRoster>(), QStringLiteral("roster-sort-warning.png"));
    test::SaveScreenshot(forms::the<AreYouSureERASEEVERYTHING>(), QStringLiteral("roster-erase-prompt.png"));
    test::SaveScreenshot(forms::the<FirstTime>(), QStringLiteral("first-time-prompt.png"));
}

TEST_F(RosterScreenshots, PickerWithLongClassNames)
{
    SaveListFile(RosterFile(stem::ClassName, QStringLiteral("2")), {QStringLiteral("Mrs. Kowalczyk-Brown's Grade 2/3 Class")});
    SaveListFile(rosters::kRosterNumberFile, {QStringLiteral("3")});
    test::SaveScreenshot(forms::the<ChooseRosterQuick>(), QStringLiteral("roster-picker.png"));
}

} // namespace
} // namespace quillon
