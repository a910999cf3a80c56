// A text box nobody has typed in is drawn, not built: it must look as the line edit it becomes,
// and the focus, the mouse and typing must reach it as they reach a line edit.
#include "support/TestProgram.h"

#include "forms/TextLine.h"

#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <memory>

namespace quillon::test {
namespace {

// Checks text boxes that stay painted until they are edited, on a small form of three of them with
// a check box between. One test paints a box, turns it into a line edit with edit() and compares
// the pictures; the others drive the boxes by focus, keys, a click, drops and setters. The form
// lists the changes its boxes report, so a test can tell a change told twice, or not at all, from
// a right final text. Tests that type wait for the window to be active, as keys are sent to the
// widget with the focus.
class Boxes : public forms::Form {
public:
    Boxes() : Form(QStringLiteral("Boxes"))
    {
        setClientSize(6000, 3000);
        // Placed in the order Tab is expected to visit them: Done comes before Third here, though
        // it is declared last.
        First.place(*this, QStringLiteral("First"), 100, 100, 2000, 300);
        Second.place(*this, QStringLiteral("Second"), 100, 500, 2000, 300);
        Done.place(*this, QStringLiteral("Done"), 100, 900, 1200, 300);
        Third.place(*this, QStringLiteral("Third"), 100, 1300, 2000, 300);
        // The box pointer is captured by value, as the loop variable is gone when the handler
        // runs. The text is read at the moment of the change, so an entry holds what the box said
        // just then.
        for (forms::TextBox* box : {&First, &Second, &Third})
            box->onChange = [this, box] { changes << box->name() + QLatin1Char('=') + box->text(); };
    }
    forms::TextBox First, Second, Third;
    forms::CheckBox Done;
    QStringList changes;
};

// The cast is unchecked: it holds as long as a TextBox is shown by a TextLine, whether drawn or
// already a line edit.
forms::TextLine& lineOf(forms::TextBox& box)
{
    return *static_cast<forms::TextLine*>(box.widget());
}

QImage shownBox(forms::Form& form, const forms::TextBox& box)
{
    return PaintedWindow(form).copy(box.widget()->geometry());
}

class TextBoxes : public ProgramFixture {};

// A row fills the fields from the front and leaves off the tail it does not need: "31", centred,
// 16 points, is still bold, 2000 wide, unlocked and enabled.
struct Look {
    const char* text;
    forms::Alignment alignment = forms::Alignment::Left;
    double points = 12;
    bool bold = true;
    int width = 2000;
    bool locked = false;
    bool enabled = true;
};

TEST_F(TextBoxes, ABoxNobodyTypesInLooksAsTheLineEditItBecomes)
{
    const Look looks[] = {
        {"Ann"},
        {"Anne-Sophie Beauregard", forms::Alignment::Left, 12, true, 1200},
        {"Venkataramanasubramaniyan", forms::Alignment::Center, 12, true, 1200},
        {"31", forms::Alignment::Center, 16},
        {"12.50", forms::Alignment::Right, 10, false},
        {"Room 12", forms::Alignment::Right, 20},
        {"two\r\nlines"},
        {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"}, // read from the right
        {"\xC3\x85got \xC3\x9Dr", forms::Alignment::Left, 18},
        {"Locked", forms::Alignment::Left, 12, true, 2000, true},
        {"Not now", forms::Alignment::Center, 12, true, 2000, false, false},
        {""},
    };
    for (const Look& look : looks) {
        const QString text = QString::fromUtf8(look.text);
        SCOPED_TRACE(text.toStdString());
        // A new form for each look, because edit() below turns the box into a line edit and it
        // would no longer be drawn.
        auto boxes = std::make_unique<Boxes>();
        // The first box in the window takes the focus as it opens.
        forms::TextBox& box = boxes->Third;
        box.move(100, 100, look.width, 400);
        box.setFont(forms::DesignFont(QStringLiteral("Arial"), look.points, look.bold));
        box.setAlignment(look.alignment);
        box.setLocked(look.locked);
        box.setEnabled(look.enabled);
        box.setText(text);
        // Drawn afresh, drawn to keep, and copied.
        QImage drawn[3];
        for (QImage& image : drawn)
            image = shownBox(*boxes, box);
        // Without this stop, a box that painting had already turned into a line edit would be
        // compared with itself and pass.
        ASSERT_FALSE(box.widget()->findChild<QLineEdit*>()) << "drawn, not built";
        lineOf(box).edit();
        const QImage edited = shownBox(*boxes, box);
        for (const QImage& image : drawn)
            EXPECT_EQ(image, edited);
    }
}

TEST_F(TextBoxes, TheFocusGoesRoundTheBoxesInTheirOrderAndTypingReachesTheBoxFocused)
{
    Boxes& boxes = forms::the<Boxes>();
    // Texts set from code are reported too, which is why First=Ann and Second=Bo head the list
    // checked at the end.
    boxes.First.setText(QStringLiteral("Ann"));
    boxes.Second.setText(QStringLiteral("Bo"));
    boxes.Show();
    boxes.widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(boxes.widget()));
    boxes.First.setFocus();
    // The text boxes are asked first, since the widget holding the focus may be the line edit
    // inside one and not carry the box's name. Done is found by its own object name.
    const auto focused = [&] {
        for (forms::TextBox* box : {&boxes.First, &boxes.Second, &boxes.Third}) {
            if (lineOf(*box).typedIn())
                return box->name();
        }
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    };
    QStringList order{focused()};
    // From First, four Tabs give Second, Done, Third and First again; the four steps back give
    // Third, Done, Second, First. With the start that makes nine names, and both loops pass the
    // wrap at the end.
    for (int step = 0; step < 4; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << focused();
    }
    for (int step = 0; step < 4; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        order << focused();
    }
    EXPECT_EQ(order.join(QLatin1Char(' ')),
              QStringLiteral("First Second Done Third First Third Done Second First"));

    // Come to by the keyboard, a box's text is chosen whole and typing replaces it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Second held "Bo", chosen whole: C replaces it in one change and y is added, so no empty text
    // is reported between.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Cy"));
    EXPECT_EQ(boxes.Second.text(), QStringLiteral("Cy"));
    EXPECT_EQ(boxes.changes, QStringList({QStringLiteral("First=Ann"), QStringLiteral("Second=Bo"),
                                          QStringLiteral("Second=C"), QStringLiteral("Second=Cy")}));
}

// The box the keyboard goes to as the window opens is a line edit from the window's first
// drawing: made at the focus instead, it would be drawn a second time, after a question to the
// display. The other boxes are still only drawn.
TEST_F(TextBoxes, TheBoxTheWindowOpensTypingInIsALineEditFromTheStart)
{
    Boxes& boxes = forms::the<Boxes>();
    boxes.Show();
    // Checked before the window is activated, so the line edit cannot owe its being to the focus
    // arriving.
    EXPECT_TRUE(boxes.First.widget()->findChild<QLineEdit*>());
    for (forms::TextBox* box : {&boxes.Second, &boxes.Third})
        EXPECT_FALSE(box->widget()->findChild<QLineEdit*>()) << box->name().toStdString();
    boxes.widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(boxes.widget()));
    EXPECT_TRUE(lineOf(boxes.First).typedIn());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(lineOf(boxes.Second).typedIn());
}

TEST_F(TextBoxes, AClickedBoxTakesTheTypingWhereItWasClicked)
{
    Boxes& boxes = forms::the<Boxes>();
    boxes.Third.setText(QStringLiteral("Dee"));
    boxes.Show();
    boxes.widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(boxes.widget()));
    const QRect box = boxes.Third.widget()->geometry();
    // The click goes to the native window, not to the box, so Qt has to find the box under the
    // point itself. Four pixels inside the right edge lies past the end of "Dee", so the caret
    // lands after it and n gives "Deen"; a text chosen whole would give "n".
    QTest::mouseClick(boxes.widget()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(box.right() - 4, box.center().y()));
    ASSERT_TRUE(lineOf(boxes.Third).typedIn());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("n"));
    EXPECT_EQ(boxes.Third.text(), QStringLiteral("Deen"));
}

// Text dragged onto a box nobody has typed in lands in it; a drag of no text does nothing.
TEST_F(TextBoxes, TextDroppedOnABoxLandsInIt)
{
    Boxes& boxes = forms::the<Boxes>();
    boxes.Show();
    QMimeData noText;
    // The length is given because the first byte is zero and would otherwise end the data at once.
    noText.setData(QStringLiteral("application/octet-stream"), QByteArray("\0\1", 2));
    QMimeData text;
    text.setText(QStringLiteral("Eve"));
    // The payload without text goes first: had it changed the box, the list at the end would hold
    // more than Second=Eve.
    for (const QMimeData* payload : {&noText, &text}) {
        QWidget* box = boxes.Second.widget();
        const QPoint at(5, box->height() / 2);
        // Enter, move and drop are sent straight to the box in the order of a real drag. Whether
        // the enter was accepted is not looked at, so the drop without text arrives as well and
        // the box itself has to ignore it.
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

TEST_F(TextBoxes, ABoxKeepsItsTextAsALineEditWouldAndTellsEachChange)
{
    Boxes& boxes = forms::the<Boxes>();
    // "Bartholomew" is cut to "Bart" and told once; setting "Bart" again changes nothing and tells
    // nothing.
    boxes.First.setMaxLength(4);
    boxes.First.setText(QStringLiteral("Bartholomew"));
    boxes.First.setText(QStringLiteral("Bart"));
    EXPECT_EQ(boxes.First.text(), QStringLiteral("Bart")) << "no longer than its most letters";
    boxes.Second.setText(QStringLiteral("Christopher"));
    // Lowering the limit cuts the text already there, "Christopher" to "Chris", and tells it. A
    // limit of 0 then neither empties the box nor reports a change.
    boxes.Second.setMaxLength(5);
    boxes.Second.setMaxLength(0);
    EXPECT_EQ(boxes.changes, QStringList({QStringLiteral("First=Bart"), QStringLiteral("Second=Christopher"),
                                          QStringLiteral("Second=Chris")}));

    // The same, once someone has typed in it.
    boxes.changes.clear();
    // Turning into a line edit reports nothing. From "Chris", the limit of 3 gives "Chr", the
    // equal text is silent, and "Dana" is cut to "Dan": two entries.
    lineOf(boxes.Second).edit();
    boxes.Second.setMaxLength(3);
    boxes.Second.setText(QStringLiteral("Chr"));
    boxes.Second.setText(QStringLiteral("Dana"));
    EXPECT_EQ(boxes.Second.text(), QStringLiteral("Dan"));
    EXPECT_EQ(boxes.changes, QStringList({QStringLiteral("Second=Chr"), QStringLiteral("Second=Dan")}));
}

} // namespace
} // namespace quillon::test
