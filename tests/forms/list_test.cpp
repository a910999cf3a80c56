// A list box as a class uses it: a press and a release on one line click it once, clicking the
// chosen line clicks it again, a slip or a drag over the lines clicks none, a double click is one
// click, the keys and typed letters move the choice, and a long list scrolls a line at a time to
// show the chosen line.
#include "support/TestProgram.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

namespace quillon::test {
namespace {

class Roll : public forms::Form {
public:
    Roll() : Form(QStringLiteral("Roll"))
    {
        setClientSize(6000, 6000);
        Names.place(*this, QStringLiteral("Names"), 300, 300, 3000, 3000); // 200 x 200 px
        Names.setFont(forms::DesignFont(QStringLiteral("Arial"), 12, true));
        Names.onClick = [this] { clicked << Names.text(); };
    }
    forms::ListBox Names;
    QStringList clicked;
};

class ListBoxes : public ProgramFixture {
protected:
    Roll& roll(const QStringList& names)
    {
        Roll& roll = forms::the<Roll>();
        for (const QString& name : names)
            roll.Names.addItem(name);
        roll.Show();
        settle();
        return roll;
    }
    static QListWidget& view(Roll& roll) { return *static_cast<QListWidget*>(roll.Names.widget()); }
    static int rowAt(Roll& roll, QPoint at)
    {
        const QListWidgetItem* item = view(roll).itemAt(at);
        return item ? view(roll).row(item) : -1;
    }
    // The middle of a line, found as a pointer finds it.
    static QPoint lineAt(Roll& roll, int row)
    {
        int top = -1;
        int bottom = -1;
        for (int y = 0; y < view(roll).viewport()->height(); ++y) {
            if (rowAt(roll, QPoint(10, y)) == row) {
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
        EXPECT_GE(top, 0) << "line " << row << " shows";
        return QPoint(10, (top + bottom) / 2);
    }
    static void click(Roll& roll, QPoint at) { QTest::mouseClick(view(roll).viewport(), Qt::LeftButton, {}, at); }
    // The pointer moved with the button held, as the toolkit reports it.
    static void dragTo(Roll& roll, QPoint at)
    {
        QMouseEvent drag(QEvent::MouseMove, at, view(roll).viewport()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(view(roll).viewport(), &drag);
    }
    // Names enough that the list scrolls.
    static QStringList aClassOf31()
    {
        QStringList names;
        for (int i = 1; i <= 31; ++i)
            names << QStringLiteral("Student %1").arg(i);
        return names;
    }
};

TEST_F(ListBoxes, AClickChoosesALineOnceAndAClickOnTheChosenLineRaisesClickAgain)
{
    Roll& roll = this->roll({QStringLiteral("Ann"), QStringLiteral("Bo"), QStringLiteral("Cy")});
    click(roll, lineAt(roll, 1));
    EXPECT_EQ(roll.Names.listIndex(), 1);
    click(roll, lineAt(roll, 1));
    // Below the last line: nothing changes.
    click(roll, QPoint(10, view(roll).viewport()->height() - 2));
    EXPECT_EQ(roll.Names.listIndex(), 1);
    EXPECT_EQ(roll.clicked, QStringList({QStringLiteral("Bo"), QStringLiteral("Bo")}));
}

// A hand that slips within a line clicks it once; one that slips onto another line, or drags
// down the list, clicks none and leaves the choice where it was.
TEST_F(ListBoxes, ASlipWithinALineClicksItOnceAndADragOverLinesClicksNone)
{
    Roll& roll = this->roll({QStringLiteral("Ann"), QStringLiteral("Bo"), QStringLiteral("Cy"), QStringLiteral("Dee")});
    const QPoint ann = lineAt(roll, 0);
    QTest::mousePress(view(roll).viewport(), Qt::LeftButton, {}, ann);
    dragTo(roll, ann + QPoint(1, 0));
    dragTo(roll, ann + QPoint(2, 1));
    QTest::mouseRelease(view(roll).viewport(), Qt::LeftButton, {}, ann + QPoint(2, 1));
    EXPECT_EQ(roll.clicked, QStringList({QStringLiteral("Ann")}));

    QTest::mousePress(view(roll).viewport(), Qt::LeftButton, {}, lineAt(roll, 1));
    for (int row = 1; row <= 3; ++row)
        dragTo(roll, lineAt(roll, row));
    QTest::mouseRelease(view(roll).viewport(), Qt::LeftButton, {}, lineAt(roll, 3));
    // Dragged away and back again: still no click.
    QTest::mousePress(view(roll).viewport(), Qt::LeftButton, {}, lineAt(roll, 2));
    dragTo(roll, lineAt(roll, 3));
    dragTo(roll, lineAt(roll, 2));
    QTest::mouseRelease(view(roll).viewport(), Qt::LeftButton, {}, lineAt(roll, 2));
    EXPECT_EQ(roll.clicked, QStringList({QStringLiteral("Ann")}));
    EXPECT_EQ(roll.Names.listIndex(), 0);
}

// A double click is one click on its line, even when the first click took its line away and
// the next one slid up under the pointer.
TEST_F(ListBoxes, ADoubleClickIsOneClickOnItsLine)
{
    Roll& roll = this->roll({QStringLiteral("Ann"), QStringLiteral("Bo"), QStringLiteral("Cy")});
    roll.Names.onClick = [&] {
        roll.clicked << roll.Names.text();
        roll.Names.removeItem(roll.Names.listIndex());
    };
    DoubleClickAt(view(roll).viewport(), lineAt(roll, 0));
    EXPECT_EQ(roll.clicked, QStringList({QStringLiteral("Ann")}));
    EXPECT_EQ(roll.Names.items(), QStringList({QStringLiteral("Bo"), QStringLiteral("Cy")}));
}

TEST_F(ListBoxes, TheChoiceStaysWithItsLineAndGoesWithIt)
{
    Roll& roll = this->roll({QStringLiteral("Ann"), QStringLiteral("Bo")});
    roll.Names.setListIndex(1);
    roll.Names.setListIndex(1);
    EXPECT_EQ(roll.clicked.size(), 1) << "choosing the chosen line again is no change";
    roll.Names.addItem(QStringLiteral("Al"), 0);
    EXPECT_EQ(roll.Names.text(), "Bo");
    roll.Names.removeItem(0);
    EXPECT_EQ(roll.Names.text(), "Bo");
    roll.Names.removeItem(1);
    EXPECT_EQ(roll.Names.listIndex(), -1);
    roll.Names.setListIndex(5);
    EXPECT_EQ(roll.Names.listIndex(), -1);
    EXPECT_EQ(roll.clicked.size(), 1);
    // Focus alone chooses nothing.
    view(roll).setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_EQ(roll.Names.listIndex(), -1);
    EXPECT_EQ(roll.clicked.size(), 1);
}

TEST_F(ListBoxes, KeysAndTypedLettersMoveTheChoice)
{
    Roll& roll = this->roll({QStringLiteral("Ann"), QStringLiteral("Cal"), QStringLiteral("Bo"), QStringLiteral("Cy")});
    QListWidget& list = view(roll);
    list.setFocus(Qt::TabFocusReason);
    const struct {
        Qt::Key key;
        int chosen;
    } steps[] = {{Qt::Key_Down, 0}, {Qt::Key_Down, 1}, {Qt::Key_Up, 0}, {Qt::Key_End, 3}, {Qt::Key_Home, 0}};
    for (const auto& step : steps) {
        QTest::keyClick(&list, step.key);
        EXPECT_EQ(roll.Names.listIndex(), step.chosen) << step.key;
    }
    QTest::keyClick(&list, Qt::Key_C);
    EXPECT_EQ(roll.Names.text(), "Cal");
    QTest::keyClick(&list, Qt::Key_Y);
    EXPECT_EQ(roll.Names.text(), "Cy") << "letters typed in quick succession spell a line's start";
    EXPECT_EQ(roll.clicked, QStringList({QStringLiteral("Ann"), QStringLiteral("Cal"), QStringLiteral("Ann"),
                                         QStringLiteral("Cy"), QStringLiteral("Ann"), QStringLiteral("Cal"),
                                         QStringLiteral("Cy")}))
        << "each move of the choice a click";
}

TEST_F(ListBoxes, ALongListScrollsALineAtATimeToShowTheChosenLine)
{
    Roll& roll = this->roll(aClassOf31());
    QScrollBar* bar = view(roll).verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->maximum(), 31 - bar->pageStep()) << "at the foot, the last page of lines shows";
    roll.Names.setListIndex(30);
    settle();
    EXPECT_EQ(bar->value(), bar->maximum());
    lineAt(roll, 30);
    roll.Names.setListIndex(2);
    settle();
    EXPECT_EQ(bar->value(), 2);
    click(roll, lineAt(roll, 3));
    EXPECT_EQ(roll.Names.text(), "Student 4");
}

} // namespace
} // namespace quillon::test
