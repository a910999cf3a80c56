// Text boxes are the toolkit's line edits: the focus goes round them in order and never to one a
// person cannot see, typing reaches the box focused, and a key rule sees typed characters only.
#include "support/TestProgram.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <memory>

namespace quillon::test {
namespace {

class Boxes : public forms::Form {
public:
    Boxes() : Form(QStringLiteral("Boxes"))
    {
        setClientSize(6000, 3000);
        // Kept past the window's bottom as a field, before the boxes in turn.
        Field.place(*this, QStringLiteral("Field"), 100, 4000, 2000, 300);
        First.place(*this, QStringLiteral("First"), 100, 100, 2000, 300);
        Second.place(*this, QStringLiteral("Second"), 100, 500, 2000, 300);
        Done.place(*this, QStringLiteral("Done"), 100, 900, 1200, 300);
        Third.place(*this, QStringLiteral("Third"), 100, 1300, 2000, 300);
        for (forms::TextBox* box : {&First, &Second, &Third})
            box->onChange = [this, box] { changes << box->name() + QLatin1Char('=') + box->text(); };
    }
    forms::TextBox Field, First, Second, Third;
    forms::ListBox Done;
    QStringList changes;
};

class TextBoxes : public ProgramFixture {
protected:
    // The window shown and given the keyboard, as a person meets it.
    Boxes& shownBoxes()
    {
        Boxes& boxes = forms::the<Boxes>();
        boxes.Show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(boxes.widget()));
        return boxes;
    }
    static QString focused()
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
};

TEST_F(TextBoxes, TheFocusGoesRoundTheBoxesInTheirOrderAndTypingReachesTheBoxFocused)
{
    forms::the<Boxes>().First.setText(QStringLiteral("Ann"));
    forms::the<Boxes>().Second.setText(QStringLiteral("Bo"));
    Boxes& boxes = shownBoxes();
    QStringList order{focused()};
    for (int step = 0; step < 4; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << focused();
    }
    for (int step = 0; step < 4; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        order << focused();
    }
    EXPECT_EQ(order.join(QLatin1Char(' ')),
              QStringLiteral("First Second Done Third First Third Done Second First"))
        << "the field past the window's edge is never focused";

    // Come to by the keyboard, a box's text is chosen whole and typing replaces it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Cy"));
    EXPECT_EQ(boxes.Second.text(), QStringLiteral("Cy"));
    EXPECT_EQ(boxes.changes, QStringList({QStringLiteral("First=Ann"), QStringLiteral("Second=Bo"),
                                          QStringLiteral("Second=C"), QStringLiteral("Second=Cy")}));
}

// The window opens typing in its first box a person can see, the caret where the line edit puts
// a text it is given (at its end); a box hidden while it has the keyboard hands it on.
TEST_F(TextBoxes, TheKeyboardIsNeverLeftInABoxNobodyCanSee)
{
    forms::the<Boxes>().First.setText(QStringLiteral("10"));
    Boxes& boxes = shownBoxes();
    EXPECT_EQ(focused(), QStringLiteral("First"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("8"));
    EXPECT_EQ(boxes.First.text(), QStringLiteral("108"));
    boxes.First.setVisible(false);
    EXPECT_EQ(focused(), QStringLiteral("Second"));
}

TEST_F(TextBoxes, AClickedBoxTakesTheTypingWhereItWasClicked)
{
    forms::the<Boxes>().Third.setText(QStringLiteral("Dee"));
    Boxes& boxes = shownBoxes();
    const QRect box = boxes.Third.widget()->geometry();
    QTest::mouseClick(boxes.widget()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(box.right() - 4, box.center().y()));
    ASSERT_EQ(focused(), QStringLiteral("Third"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("n"));
    EXPECT_EQ(boxes.Third.text(), QStringLiteral("Deen"));
}

// Text dragged onto a box lands in it; a drag of no text does nothing.
TEST_F(TextBoxes, TextDroppedOnABoxLandsInIt)
{
    Boxes& boxes = forms::the<Boxes>();
    boxes.Show();
    QMimeData noText;
    noText.setData(QStringLiteral("application/octet-stream"), QByteArray("\0\1", 2));
    QMimeData text;
    text.setText(QStringLiteral("Eve"));
    for (const QMimeData* payload : {&noText, &text}) {
        QWidget* box = boxes.Second.widget();
        const QPoint at(5, box->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, payload, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, payload, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &move);
        QDropEvent dropped(QPointF(at), Qt::CopyAction, payload, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &dropped);
    }
    EXPECT_EQ(boxes.Second.text(), QStringLiteral("Eve"));
    EXPECT_EQ(boxes.changes, QStringList({QStringLiteral("Second=Eve")}));
}

TEST_F(TextBoxes, ABoxTellsEachChangeOfItsTextOnce)
{
    Boxes& boxes = forms::the<Boxes>();
    boxes.First.setText(QStringLiteral("Bartholomew"));
    boxes.First.setText(QStringLiteral("Bartholomew"));
    boxes.Second.setText(QStringLiteral("Christopher"));
    EXPECT_EQ(boxes.changes, QStringList({QStringLiteral("First=Bartholomew"), QStringLiteral("Second=Christopher")}))
        << "the same text again is no change";
}

// A key rule acts on each character typed, where the caret is, and the caret stays after it;
// a pasted text and a text set by the program keep what they hold.
TEST_F(TextBoxes, AKeyRuleChangesTypedCharactersOnly)
{
    forms::the<Boxes>().First.onKeyPress = [](int& key) {
        if (key == '/')
            key = '-';
        if (key == '#')
            key = 0;
    };
    forms::the<Boxes>().First.setText(QStringLiteral("Room 12"));
    Boxes& boxes = shownBoxes();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("A/B# "));
    EXPECT_EQ(boxes.First.text(), QStringLiteral("A-B Room 12"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(boxes.First.widget())->cursorPosition(), 4);

    QApplication::clipboard()->setText(QStringLiteral("1/2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(boxes.First.text(), QStringLiteral("A-B 1/2Room 12"));
    boxes.First.setText(QStringLiteral("3/4"));
    EXPECT_EQ(boxes.First.text(), QStringLiteral("3/4"));
}

} // namespace
} // namespace quillon::test
