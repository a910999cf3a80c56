// The help window: the eight questions, their answers read whole from their files, Go back and
// Exit, and the dock's help button.
#include "app/DockBar.h"
#include "app/Wendle.h"
#include "support/TestProgram.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <set>

namespace quillon::test {
namespace {

// Drives the help window through its click handlers and compares what it shows with the help files
// on disk. The window has two states, the list of questions and one answer in a raised panel, and
// the two expect helpers check one state each, including that the other is gone. Tests move
// between them by a bar or its label, Go back and Exit, and the last one comes in from the dock.
class Help : public ProgramFixture {
protected:
    void expectQuestionList(Wendle& help)
    {
        // Topics count from 1, and the bars stand 600 apart: the first at 2520, the eighth at 2520
        // + 600 * 7 = 6720.
        for (int n = 1; n <= Wendle::kTopics; ++n) {
            const forms::PictureBox& bar = help.HelpOpt[n];
            EXPECT_TRUE(bar.visible()) << n;
            EXPECT_EQ(bar.left(), 600);
            EXPECT_EQ(bar.top(), 2520 + 600 * (n - 1));
        }
        EXPECT_FALSE(help.HelpBoxBack.visible());
    }

    // The panel must stand where the first bar stood, at 600 and 2520. The file is read as
    // Latin-1, one character to a byte, so a changed line end or a lost blank would show.
    void expectAnswerShown(Wendle& help, int n)
    {
        for (const forms::PictureBox& bar : help.HelpOpt)
            EXPECT_FALSE(bar.visible());
        EXPECT_TRUE(help.HelpBoxBack.visible());
        EXPECT_EQ(help.HelpBoxBack.left(), 600);
        EXPECT_EQ(help.HelpBoxBack.top(), 2520);
        EXPECT_EQ(help.HelpBoxBack.width(), 9770);
        EXPECT_EQ(help.HelpBoxBack.height(), 4780);
        EXPECT_EQ(help.HelpTXT.text(), QString::fromLatin1(bytesOf(Wendle::HelpFile(n)))) << "topic " << n;
    }

    // Gives null if the answer is not shown by a QTextEdit, so the caller checks before using it.
    QTextEdit* answerBox(Wendle& help) { return qobject_cast<QTextEdit*>(help.HelpTXT.widget()); }
};

TEST_F(Help, OpensCentredOnTheQuestionList)
{
    Wendle& help = forms::the<Wendle>();
    help.Show();
    EXPECT_EQ(help.caption(), "Quillon - HELP!");
    EXPECT_EQ(help.width(), 12735);
    EXPECT_EQ(help.height(), 8340);
    const QSize screen = forms::ScreenSizeTwips();
    EXPECT_EQ(help.left(), (screen.width() - help.width()) / 2);
    EXPECT_EQ(help.top(), (screen.height() - help.height()) / 2);
    expectQuestionList(help);
    // Until a first answer is opened the hidden panel lies low in the window, at 8040 of a height
    // of 8340.
    EXPECT_EQ(help.HelpBoxBack.top(), 8040);
    EXPECT_EQ(help.HelpLBL[1].caption(), "How do I add a class roster?");
    EXPECT_EQ(help.HelpLBL[8].caption(), "This is my first time! What do I do to get started?");
}

TEST_F(Help, EachBarAndItsQuestionOpenTheirOwnFileExactlyAsItIsHeld)
{
    Wendle& help = forms::the<Wendle>();
    std::set<QString> files;
    for (int n = 1; n <= Wendle::kTopics; ++n) {
        // Lower case makes two names that differ only in case count as one file, so the set would
        // end up smaller than eight.
        files.insert(Wendle::HelpFile(n).toLower());
        // An empty file would match an empty answer box and prove nothing.
        ASSERT_FALSE(bytesOf(Wendle::HelpFile(n)).isEmpty()) << "shipped help text " << n;

        help.HelpOpt[n].onClick();
        expectAnswerShown(help, n);
        help.GoBackButton.onClick();
        expectQuestionList(help);

        // Go back has restored the list, so the label is tried from the same state as the bar was.
        help.HelpLBL[n].onClick();
        expectAnswerShown(help, n);
        help.GoBackButton.onClick();
    }
    EXPECT_EQ(files.size(), 8u) << "no two topics share a file";
    EXPECT_TRUE(failures.empty());
}

TEST_F(Help, LinesShowCentredOneByOneAndALongTextScrollsInsideTheBox)
{
    QStringList lines;
    for (int i = 1; i <= 60; ++i)
        lines << QStringLiteral("Line %1").arg(i);
    // Written before the topic is opened, as the click reads the file. No line end follows the
    // last line, so 60 lines make 60 blocks and not an empty one more.
    writeBytes(Wendle::HelpFile(3), lines.join(QStringLiteral("\r\n")).toLatin1());
    Wendle& help = forms::the<Wendle>();
    help.Show();

    help.HelpOpt[3].onClick();
    settle();

    QTextEdit* box = answerBox(help);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->document()->blockCount(), 60);
    // Centring belongs to each paragraph in a QTextEdit, so one centred block would say nothing of
    // the others.
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
        EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << block.text().toStdString();
    EXPECT_EQ(help.HelpTXT.width(), 9375);
    EXPECT_EQ(help.HelpTXT.height(), 3255);
    EXPECT_GT(box->verticalScrollBar()->maximum(), 0) << "the text scrolls";
    EXPECT_EQ(help.HelpBoxBack.height(), 4780);
}

TEST_F(Help, TypedTextIsGoneAfterGoBackOrCloseAndNoFileChanges)
{
    const QByteArray before = bytesOf(Wendle::HelpFile(5));
    Wendle& help = forms::the<Wendle>();
    help.HelpOpt[5].onClick();
    help.HelpTXT.setText(QStringLiteral("typed by a student"));

    help.GoBackButton.onClick();
    EXPECT_EQ(help.HelpTXT.text(), "");
    expectQuestionList(help);
    EXPECT_EQ(help.HelpBoxBack.top(), 2520) << "Go back leaves the panel raised, hidden";

    help.HelpOpt[5].onClick();
    help.HelpTXT.setText(QStringLiteral("typed again"));
    help.ExitButton.onClick();
    // The window is no longer found as soon as Exit returns; settle() then lets the closing finish
    // before a new one is made.
    EXPECT_EQ(forms::find<Wendle>(), nullptr);
    settle();
    Wendle& again = forms::the<Wendle>();
    expectQuestionList(again);
    EXPECT_EQ(bytesOf(Wendle::HelpFile(5)), before);
}

TEST_F(Help, MissingHelpFileIsReportedAndTheQuestionsStay)
{
    removeFile(Wendle::HelpFile(7));
    Wendle& help = forms::the<Wendle>();

    // As the teacher's click runs it: the failure stops the click and is reported.
    forms::Dispatch(forms::EventSource{&help, &help.HelpLBL[7].name(), "click"}, help.HelpLBL[7].onClick);

    // Stops here if nothing was reported, since the next line reads the first entry.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].failure.file(), Wendle::HelpFile(7));
    expectQuestionList(help);
    // One missing file must not keep the other topics from opening.
    help.HelpOpt[1].onClick();
    expectAnswerShown(help, 1);
}

TEST_F(Help, DockHelpButtonBringsTheSameAnswerForwardAndAfterExitTheList)
{
    DockBar& dock = forms::the<DockBar>();
    dock.WhiteBoardButton.onClick();
    // Unlike the<Wendle>(), find makes no window, so a null here means the dock's button opened
    // none.
    Wendle* help = forms::find<Wendle>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->visible());
    help->HelpOpt[2].onClick();

    dock.WhiteBoardButton.onClick();
    // The same pointer shows that the second press brought the open window forward and made no new
    // one, which would have lost the answer.
    EXPECT_EQ(forms::find<Wendle>(), help);
    expectAnswerShown(*help, 2);

    help->ExitButton.onClick();
    settle();
    dock.WhiteBoardButton.onClick();
    ASSERT_NE(forms::find<Wendle>(), nullptr);
    expectQuestionList(*forms::find<Wendle>());
}

} // namespace
} // namespace quillon::test
