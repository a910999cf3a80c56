// Pictures of the roster chooser and the roster editor with a full class, for the docs.
// Disabled: run with --gtest_also_run_disabled_tests --gtest_filter='*RosterScreenshots*'.
#include "rosters/ChooseClassRoster.h"
#include "rosters/EditRosterV3.h"
#include "support/TestProgram.h"

#include <QPixmap>

namespace quillon {
namespace {

using rosters::RosterFile;
namespace stem = rosters::stem;

// 31 names, the number written as the student count in SetUp; change both together. The accented
// name shows in the picture how such letters are drawn.
const QStringList kFullClass = {
    QStringLiteral("Olivia"), QStringLiteral("Liam"),    QStringLiteral("Emma"),   QStringLiteral("Noah"),
    QStringLiteral("Amelia"), QStringLiteral("Oliver"),  QStringLiteral("Ava"),    QStringLiteral("Elijah"),
    QStringLiteral("Sophia"), QStringLiteral("Lucas"),   QStringLiteral("Mia"),    QStringLiteral("Mateo"),
    QStringLiteral("Isabella"), QStringLiteral("Levi"),  QStringLiteral("Chloé"),  QStringLiteral("Ezra"),
    QStringLiteral("Harper"), QStringLiteral("Theo"),    QStringLiteral("Luna"),   QStringLiteral("Jack"),
    QStringLiteral("Evelyn"), QStringLiteral("Hudson"),  QStringLiteral("Nora"),   QStringLiteral("Kai"),
    QStringLiteral("Aria"),   QStringLiteral("Owen"),    QStringLiteral("Zoe"),    QStringLiteral("Miles"),
    QStringLiteral("Ivy"),    QStringLiteral("Leo"),     QStringLiteral("Ruby"),
};

// Puts three named rosters on file for the pictures, with only the first given students here.
class RosterScreenshots : public test::ProgramFixture {
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running, and it returns before a file is
        // written, so a normal run costs next to nothing.
        if (test::ScreenshotFolder().isEmpty())
            GTEST_SKIP() << "set QUILLON_SCREENSHOTS to a folder to write the pictures";
        // Rosters are numbered from 1 and the list from 0, so roster 2 gets classes[1], "Grade 2
        // Art".
        const QStringList classes = {QStringLiteral("Room 12"), QStringLiteral("Grade 2 Art"), QStringLiteral("Reading Group")};
        for (int n = 1; n <= classes.size(); ++n)
            SaveListFile(RosterFile(stem::ClassName, NumberToText(n)), {classes[n - 1]});
        SaveListFile(RosterFile(stem::Names, QStringLiteral("1")), kFullClass);
        // The count is a file of its own and is not worked out from the names.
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
    // Called without a chooser object; it opens the editor on roster 1, the one with the full
    // class, and find then fetches that editor.
    ChooseClassRoster::Roster_Click(1);
    EditRosterV3& editor = *forms::find<EditRosterV3>();
    test::SaveScreenshot(editor, QStringLiteral("roster-editor.png"));
}

} // namespace
} // namespace quillon
