// The help window: the eight questions, their answers read whole from their files, Go back and
// Exit, and the dock's help button.
#include "app/DockBar.h"
#include "app/HelpWindow.h"
#include "common/TextCodec.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <set>

namespace quillon::test {
namespace {

// Clicks through the help window on the fixture's program folder and compares what it shows with
// the help files' own bytes. The window has two states, the question list and one open answer, and
// each has a helper here that checks it; tests move between them with the bars, Go back and Exit.
// A test that needs a changed or missing help file arranges that before it makes the window. Exit
// ends the window, so later steps must look it up again.
class Help : public ProgramFixture {
protected:
    void expectQuestionList(HelpWindow& help)
    {
        // Topics count from 1, so the tops run from 2520 for the first bar to 2520 + 600 * 7 =
        // 6720 for the eighth.
        for (int n = 1; n <= HelpWindow::kTopics; ++n) {
            const forms::PictureBox& bar = help.HelpOpt[n];
            EXPECT_TRUE(bar.visible()) << n;
            EXPECT_EQ(bar.left(), 600);
            EXPECT_EQ(bar.top(), 2520 + 600 * (n - 1));
        }
        EXPECT_FALSE(help.HelpBoxBack.visible());
    }

    void expectAnswerShown(HelpWindow& help, int n)
    {
        for (const forms::PictureBox& bar : help.HelpOpt)
            EXPECT_FALSE(bar.visible());
        EXPECT_TRUE(help.HelpBoxBack.visible());
        EXPECT_EQ(help.HelpBoxBack.left(), 600);
        // The panel takes the place of the list: it starts at the first bar's top and, being 4780
        // high, ends at 7300, inside the window's 8340.
        EXPECT_EQ(help.HelpBoxBack.top(), 2520);
        EXPECT_EQ(help.HelpBoxBack.width(), 9770);
        EXPECT_EQ(help.HelpBoxBack.height(), 4780);
        // The expected text is read from the file itself, so a help text can be reworded without
        // touching this test, while a lost or altered character fails it.
        EXPECT_EQ(help.HelpTXT.text(), DecodeWindows1252(bytesOf(HelpWindow::HelpFile(n)))) << "topic " << n;
    }

    QTextEdit* answerBox(HelpWindow& help) { return qobject_cast<QTextEdit*>(help.HelpTXT.widget()); }
};

TEST_F(Help, OpensCentredOnTheQuestionList)
{
    HelpWindow& help = forms::the<HelpWindow>();
    help.Show();
    EXPECT_EQ(help.caption(), "Quillon - HELP!");
    EXPECT_EQ(help.width(), 12735);
    EXPECT_EQ(help.height(), 8340);
    const QSize screen = forms::ScreenSizeTwips();
    // Both sides are in twips and the division drops a half: a screen 28800 wide gives (28800 -
    // 12735) / 2 = 8032.
    EXPECT_EQ(help.left(), (screen.width() - help.width()) / 2);
    EXPECT_EQ(help.top(), (screen.height() - help.height()) / 2);
    expectQuestionList(help);
    // Until a question is opened the hidden panel rests below the last bar.
    EXPECT_EQ(help.HelpBoxBack.top(), 8040);
    EXPECT_EQ(help.HelpLBL[1].caption(), "How do I add a class roster?");
    EXPECT_EQ(help.HelpLBL[8].caption(), "This is my first time! What do I do to get started?");
}

TEST_F(Help, EachBarAndItsQuestionOpenTheirOwnFileExactlyAsItIsHeld)
{
    HelpWindow& help = forms::the<HelpWindow>();
    std::set<QString> files;
    for (int n = 1; n <= HelpWindow::kTopics; ++n) {
        // Lower case makes two names that differ only in case count as one file.
        files.insert(HelpWindow::HelpFile(n).toLower());
        // An empty file would equal an empty answer box, and the comparison below would then prove
        // nothing.
        ASSERT_FALSE(bytesOf(HelpWindow::HelpFile(n)).isEmpty()) << "shipped help text " << n;

        Click(help.HelpOpt[n]);
        expectAnswerShown(help, n);
        Click(help.GoBackButton);
        expectQuestionList(help);

        Click(help.HelpLBL[n]);
        expectAnswerShown(help, n);
        Click(help.GoBackButton);
    }
    EXPECT_EQ(files.size(), 8u) << "no two topics share a file";
    EXPECT_TRUE(failures.empty());
}

TEST_F(Help, LinesShowCentredOneByOneAndALongTextScrollsInsideTheBox)
{
    QStringList lines;
    for (int i = 1; i <= 60; ++i)
        lines << QStringLiteral("Line %1").arg(i);
    // No line break follows the last line; one there would add a 61st, empty block to the count
    // checked below.
    writeBytes(HelpWindow::HelpFile(3), EncodeWindows1252(lines.join(QStringLiteral("\r\n"))));
    HelpWindow& help = forms::the<HelpWindow>();
    help.Show();

    Click(help.HelpOpt[3]);
    settle();

    QTextEdit* box = answerBox(help);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->document()->blockCount(), 60);
    // Qt keeps alignment for each block, so a single centred block says nothing of the others. The
    // mask leaves out the vertical bits.
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
        EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << block.text().toStdString();
    EXPECT_EQ(help.HelpTXT.width(), 9375);
    EXPECT_EQ(help.HelpTXT.height(), 3255);
    EXPECT_GT(box->verticalScrollBar()->maximum(), 0) << "the text scrolls";
    EXPECT_EQ(help.HelpBoxBack.height(), 4780);
}

// The answer box is the window's one box: Tab there types no tab into the answer.
TEST_F(Help, TabInTheAnswerTypesNothing)
{
    HelpWindow& help = forms::the<HelpWindow>();
    help.Show();
    // Without an active window no widget has the focus, and the focus check below would fail.
    ASSERT_TRUE(QTest::qWaitForWindowActive(help.widget()));
    Click(help.HelpOpt[2]);
    const QString answer = help.HelpTXT.text();
    QWidget* box = help.HelpTXT.widget();
    // A QTextEdit takes mouse events on its viewport, while the focus goes to the box itself.
    QTest::mouseClick(answerBox(help)->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    ASSERT_EQ(QApplication::focusWidget(), box);
    // Both keys are sent to the box directly, so the second reaches it even if the first moved the
    // focus away.
    QTest::keyClick(box, Qt::Key_Tab);
    QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(help.HelpTXT.text(), answer);
}

TEST_F(Help, TypedTextIsGoneAfterGoBackOrCloseAndNoFileChanges)
{
    const QByteArray before = bytesOf(HelpWindow::HelpFile(5));
    HelpWindow& help = forms::the<HelpWindow>();
    Click(help.HelpOpt[5]);
    help.HelpTXT.setText(QStringLiteral("typed by a student"));

    Click(help.GoBackButton);
    EXPECT_EQ(help.HelpTXT.text(), "");
    expectQuestionList(help);
    EXPECT_EQ(help.HelpBoxBack.top(), 2520) << "Go back leaves the panel raised, hidden";

    Click(help.HelpOpt[5]);
    help.HelpTXT.setText(QStringLiteral("typed again"));
    Click(help.ExitButton);
    EXPECT_EQ(forms::find<HelpWindow>(), nullptr);
    settle();
    HelpWindow& again = forms::the<HelpWindow>();
    expectQuestionList(again);
    EXPECT_EQ(bytesOf(HelpWindow::HelpFile(5)), before);
}

TEST_F(Help, MissingHelpFileIsReportedAndTheQuestionsStay)
{
    removeFile(HelpWindow::HelpFile(7));
    HelpWindow& help = forms::the<HelpWindow>();

    // As the teacher's click runs it: the failure stops the click and is reported.
    forms::Dispatch(forms::EventSource{&help, &help.HelpLBL[7].name(), "click"}, help.HelpLBL[7].onClick);

    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].failure.file(), HelpWindow::HelpFile(7));
    expectQuestionList(help);
    // The failed click must leave the window usable: another question still opens.
    Click(help.HelpOpt[1]);
    expectAnswerShown(help, 1);
}

TEST_F(Help, DockHelpButtonBringsTheSameAnswerForwardAndAfterExitTheList)
{
    DockBar& dock = forms::the<DockBar>();
    // The dock's help button bears the name WhiteBoardButton.
    Click(dock.WhiteBoardButton);
    HelpWindow* help = forms::find<HelpWindow>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->visible());
    Click(help->HelpOpt[2]);

    Click(dock.WhiteBoardButton);
    // The same pointer means the open window was reused, which is why its answer is still there.
    EXPECT_EQ(forms::find<HelpWindow>(), help);
    expectAnswerShown(*help, 2);

    Click(help->ExitButton);
    settle();
    Click(dock.WhiteBoardButton);
    ASSERT_NE(forms::find<HelpWindow>(), nullptr);
    expectQuestionList(*forms::find<HelpWindow>());
}

} // namespace
} // namespace quillon::test
