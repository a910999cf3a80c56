// A list box as a class uses it: a click chooses a line and raises Click once, clicking the
// chosen line raises it again, the keys and typed letters move the choice, and a long list
// scrolls a line at a time to show the chosen line.
#include "support/TestProgram.h"

#include "forms/ItemList.h"

#include <QApplication>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTest>

#include <memory>

namespace quillon::test {
namespace {

class Roll : public forms::Form {
public:
    Roll() : Form(QStringLiteral("Roll"))
    {
        setClientSize(6000, 6000);
        Names.place(*this, QStringLiteral("Names"), 300, 300, 3000, 3000); // 200 x 200 px
        Names.setFont(forms::DesignFont(QStringLiteral("Arial"), 12, true));
        Names.onClick = [this] { ++clicks; };
        Names.onDblClick = [this] { ++doubleClicks; };
    }
    forms::ListBox Names;
    int clicks = 0, doubleClicks = 0;
};

class ListBoxes : public ProgramFixture {
protected:
    // Adds the names to the Roll that exists, or to a new one. Lines already there stay, so a test
    // that wants a fresh list must close the window and have it destroyed first.
    Roll& roll(const QStringList& names)
    {
        Roll& roll = forms::the<Roll>();
        for (const QString& name : names)
            roll.Names.addItem(name);
        roll.Show();
        settle();
        return roll;
    }
    // The cast is unchecked: it holds only as long as a ListBox's widget is an ItemList.
    static forms::ItemList& view(Roll& roll) { return *static_cast<forms::ItemList*>(roll.Names.widget()); }
    // The middle of a line, found as a pointer finds it.
    static QPoint lineAt(Roll& roll, int row)
    {
        // Goes down the viewport pixel by pixel at x = 10 and keeps the first and last y at which
        // the list reports this row. A line over y 20 to 39 gives (20 + 39) / 2 = 29. For a row
        // not in view both stay -1: the check fails and the point returned lies outside the list.
        forms::ItemList& list = view(roll);
        int top = -1;
        int bottom = -1;
        for (int y = 0; y < list.viewport()->height(); ++y) {
            if (list.rowAt(QPoint(10, y)) == row) {
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
        EXPECT_GE(top, 0) << "line " << row << " shows";
        return QPoint(10, (top + bottom) / 2);
    }
    // The viewport gets the event because that is the part of a scrolling widget that takes the
    // mouse and that rowAt measures in.
    static void click(Roll& roll, QPoint at) { QTest::mouseClick(view(roll).viewport(), Qt::LeftButton, {}, at); }
    // Names enough that the list scrolls.
    static QStringList aClassOf31()
    {
        QStringList names;
        // The numbers start at 1 and rows at 0, so row 3 is "Student 4".
        for (int i = 1; i <= 31; ++i)
            names << QStringLiteral("Student %1").arg(i);
        return names;
    }
};

TEST_F(ListBoxes, AClickChoosesALineOnceAndAClickOnTheChosenLineRaisesClickAgain)
{
    // The local variable hides the fixture's function of the same name, hence this->.
    Roll& roll = this->roll({QStringLiteral("Ann"), QStringLiteral("Bo"), QStringLiteral("Cy")});
    click(roll, lineAt(roll, 1));
    EXPECT_EQ(roll.Names.listIndex(), 1);
    EXPECT_EQ(roll.clicks, 1);
    click(roll, lineAt(roll, 1));
    EXPECT_EQ(roll.clicks, 2);
    // Below the last line: nothing changes.
    click(roll, QPoint(10, view(roll).viewport()->height() - 2));
    EXPECT_EQ(roll.Names.listIndex(), 1);
    EXPECT_EQ(roll.clicks, 2);
    QTest::mouseDClick(view(roll).viewport(), Qt::LeftButton, {}, lineAt(roll, 1));
    EXPECT_EQ(roll.doubleClicks, 1);
    // Pressed on one line and dragged to the next: each line passed is chosen, once.
    QTest::mousePress(view(roll).viewport(), Qt::LeftButton, {}, lineAt(roll, 0));
    // Built by hand to say that the button is held: a move is caused by no button, so the first
    // argument is NoButton, and LeftButton among those held makes it a drag.
    QMouseEvent drag(QEvent::MouseMove, lineAt(roll, 2), view(roll).viewport()->mapToGlobal(lineAt(roll, 2)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view(roll).viewport(), &drag);
    QTest::mouseRelease(view(roll).viewport(), Qt::LeftButton, {}, lineAt(roll, 2));
    EXPECT_EQ(roll.Names.listIndex(), 2);
    EXPECT_EQ(roll.Names.text(), "Cy");
}

TEST_F(ListBoxes, TheChoiceStaysWithItsLineAndGoesWithIt)
{
    Roll& roll = this->roll({QStringLiteral("Ann"), QStringLiteral("Bo")});
    roll.Names.setListIndex(1);
    roll.Names.setListIndex(1);
    EXPECT_EQ(roll.clicks, 1) << "choosing the chosen line again is no change";
    // The new line goes in above the choice, which moves from row 1 to row 2 with its text;
    // removing row 0 brings it back to row 1.
    roll.Names.addItem(QStringLiteral("Al"), 0);
    EXPECT_EQ(roll.Names.text(), "Bo");
    roll.Names.removeItem(0);
    EXPECT_EQ(roll.Names.text(), "Bo");
    roll.Names.removeItem(1);
    // The chosen line itself was removed. The choice does not pass to a neighbour but becomes -1,
    // none.
    EXPECT_EQ(roll.Names.listIndex(), -1);
    // Only "Ann" is left, so 5 is out of range and leaves the choice at none.
    roll.Names.setListIndex(5);
    EXPECT_EQ(roll.Names.listIndex(), -1);
    // Still the one click from the first setListIndex: neither adding, removing, losing the choice
    // nor a row out of range raises one.
    EXPECT_EQ(roll.clicks, 1);
    // Focus alone chooses nothing.
    view(roll).setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_EQ(roll.Names.listIndex(), -1);
    EXPECT_EQ(roll.clicks, 1);
}

TEST_F(ListBoxes, KeysAndTypedLettersMoveTheChoice)
{
    Roll& roll = this->roll({QStringLiteral("Ann"), QStringLiteral("Cal"), QStringLiteral("Bo"), QStringLiteral("Cy")});
    forms::ItemList& list = view(roll);
    list.setFocus(Qt::TabFocusReason);
    // Each step starts where the one before ended. The first Down finds nothing chosen and takes
    // row 0, and End goes to row 3, the last of four.
    const struct {
        Qt::Key key;
        int chosen;
    } steps[] = {{Qt::Key_Down, 0}, {Qt::Key_Down, 1}, {Qt::Key_Up, 0}, {Qt::Key_End, 3}, {Qt::Key_Home, 0}};
    for (const auto& step : steps) {
        QTest::keyClick(&list, step.key);
        EXPECT_EQ(roll.Names.listIndex(), step.chosen) << step.key;
    }
    // The choice stands on "Ann", row 0. The same letter typed again moves on to the next match:
    // row 1, then row 3 past "Bo", then from the end round to row 1.
    QTest::keyClick(&list, Qt::Key_C);
    EXPECT_EQ(roll.Names.text(), "Cal");
    QTest::keyClick(&list, Qt::Key_C);
    EXPECT_EQ(roll.Names.text(), "Cy");
    QTest::keyClick(&list, Qt::Key_C);
    EXPECT_EQ(roll.Names.text(), "Cal") << "the search goes round";
}

TEST_F(ListBoxes, ALongListScrollsALineAtATimeToShowTheChosenLine)
{
    Roll& roll = this->roll(aClassOf31());
    QScrollBar* bar = view(roll).verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    // The bar counts lines, not pixels: if 10 lines fit on a page, its maximum is 31 - 10 = 21.
    EXPECT_EQ(bar->maximum(), 31 - bar->pageStep()) << "at the foot, the last page of lines shows";
    roll.Names.setListIndex(30);
    settle();
    EXPECT_EQ(bar->value(), bar->maximum());
    // Called for the check inside it, that the line can be found in the viewport; the point is not
    // needed.
    lineAt(roll, 30);
    roll.Names.setListIndex(2);
    settle();
    // Row 2 lay above the lines in view, so the list scrolled up just far enough to make it the
    // top line.
    EXPECT_EQ(bar->value(), 2);
    click(roll, lineAt(roll, 3));
    EXPECT_EQ(roll.Names.text(), "Student 4");
}

// The scroll bar is drawn once for each place and state and then copied: what shows is what the
// toolkit's own look draws, wherever the bar stands, drawn afresh or copied.
TEST_F(ListBoxes, AListOpenedAgainLooksAsBeforeAndALineInATypeOfItsOwnIsLaidOutInIt)
{
    // Rows 0 and 2 hold the same text on purpose: row 2 gets a larger type below, and a layout
    // shared by text alone would show there.
    const QStringList names = {QStringLiteral("Ann"), QStringLiteral("Chloé"), QStringLiteral("Ann")};
    const QImage first = view(roll(names)).viewport()->grab().toImage();
    forms::the<Roll>().Close();
    // Close() alone leaves the old window waiting to be destroyed. Destroying it here makes sure
    // the second list is built from nothing and the lines shared are not its own.
    forms::Registry::instance().destroyClosed();
    Roll& again = roll(names);
    EXPECT_EQ(view(again).viewport()->grab().toImage(), first) << "the lines laid out before are shared";

    // A line's height, counted as the pixels down the viewport that belong to that row.
    const auto height = [&](int row) {
        int rows = 0;
        for (int y = 0; y < view(again).viewport()->height(); ++y)
            rows += view(again).rowAt(QPoint(10, y)) == row;
        return rows;
    };
    QFont larger = view(again).font();
    // The size is asked of QFontInfo because a QFont set in points answers -1 for its pixel size.
    larger.setPixelSize(2 * QFontInfo(larger).pixelSize());
    view(again).setRowFont(2, larger);
    settle();
    EXPECT_GT(height(2), height(0)) << "the same text in a larger type";
    // The larger type is row 2's alone; the other lines keep their height.
    EXPECT_EQ(height(1), height(0));
}

TEST_F(ListBoxes, ALongListsScrollBarLooksAsTheToolkitDrawsIt)
{
    Roll& roll = this->roll(aClassOf31());
    QScrollBar* bar = view(roll).verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    // The program's style is a proxy around one of the toolkit's. Its base style's name is used to
    // make a separate, plain instance to compare with.
    const auto* kept = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(kept, nullptr);
    std::unique_ptr<QStyle> own(QStyleFactory::create(kept->baseStyle()->name()));
    // The top, a place between and the foot, since the handle and the arrows may look different at
    // the ends.
    for (const int value : {0, 7, bar->maximum()}) {
        SCOPED_TRACE(value);
        bar->setValue(value);
        bar->setStyle(own.get());
        const QImage drawn = bar->grab().toImage();
        // Back to the program's style for the two pictures below. The bar does not own the style
        // it is given, so it must also let go of this one before own is destroyed.
        bar->setStyle(nullptr);
        EXPECT_EQ(bar->grab().toImage(), drawn) << "drawn into a picture";
        EXPECT_EQ(bar->grab().toImage(), drawn) << "copied";
    }
}

} // namespace
} // namespace quillon::test
