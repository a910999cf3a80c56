// A click acts on what was under the pointer on the screen when it was made, even when it is
// handled only after its window moved (a click that waited while the program was busy).
#include "support/TestProgram.h"

namespace quillon::test {
namespace {

// A bar of two controls, 200 pixels apart: a list (a press and a release the toolkit delivers to
// it) and an image (the forms layer's own), over a background that takes clicks of its own.
class Bar : public forms::Form {
public:
    Bar() : Form(QStringLiteral("Bar"))
    {
        setBorderStyle(forms::BorderStyle::None);
        setStartUpPosition(forms::StartUpPosition::Manual);
        setClientSize(6000, 1500); // 400 x 100 pixels
        move(6000, 6000);
        Go.place(*this, QStringLiteral("Go"), 300, 300, 1500, 900);
        Stop.place(*this, QStringLiteral("Stop"), 3300, 300, 1500, 900);
        // Lines from top to bottom, so the middle of the list is on one.
        for (int line = 0; line < 4; ++line)
            Go.addItem(QStringLiteral("Go"));
        Go.onClick = [this] { log << QStringLiteral("Go click"); };
        Stop.onClick = [this] { log << QStringLiteral("Stop click"); };
        Stop.onMouseDown = [this](const forms::MouseEvent&) { log << QStringLiteral("Stop down"); };
    }
    void Form_Click() override { log << QStringLiteral("Form click"); }

    forms::ListBox Go;
    forms::Image Stop;
    QStringList log;
};

struct MovedCase {
    const char* name;
    const char* aim;          // what was under the pointer where the window stood
    int clicks;
    int width;                // the window's width in pixels when the click is handled
    int shift;                // and how far it moved right meanwhile
    QStringList log;
};

class MovedUnderAClick : public ProgramFixture, public testing::WithParamInterface<MovedCase> {};

TEST_P(MovedUnderAClick, TheControlNowUnderThePointerOnTheScreenActs)
{
    const MovedCase& c = GetParam();
    Bar& bar = forms::the<Bar>();
    bar.Show();
    const PointerPlace made = PointerOver(c.aim == QLatin1String("Go") ? static_cast<forms::Control&>(bar.Go) : bar.Stop);

    bar.setClientSize(c.width * forms::kTwipsPerPixel, bar.clientHeight());
    bar.move(bar.left() + c.shift * forms::kTwipsPerPixel, bar.top());
    ClickMadeEarlier(bar, made, c.clicks);

    EXPECT_EQ(bar.log.join(", ").toStdString(), c.log.join(", ").toStdString());
}

// The middle of Go is 69 pixels in, the middle of Stop 269.
INSTANTIATE_TEST_SUITE_P(
    Forms, MovedUnderAClick,
    testing::Values(MovedCase{"MovedTheImageAwayTheListUnder", "Stop", 1, 400, 200, {"Go click"}},
                    MovedCase{"MovedTheListAwayTheImageUnder", "Go", 1, 400, -200, {"Stop down", "Stop click"}},
                    MovedCase{"MovedTheListAwayTheBackgroundUnder", "Go", 1, 400, -100, {"Form click"}},
                    MovedCase{"MovedFromUnderThePointer", "Go", 1, 400, 500, {}},
                    // As the dock narrows: its right edge stays where it was.
                    MovedCase{"NarrowedKeepingItsRightEdge", "Stop", 1, 200, 200, {"Go click"}},
                    MovedCase{"NarrowedFromUnderThePointer", "Stop", 1, 200, 0, {}},
                    MovedCase{"DoubleClickOnTheImageNowUnder", "Go", 2, 400, -200,
                              {"Stop down", "Stop click", "Stop down"}}),
    NameFrom(&MovedCase::name));

// A release goes to the control its press went to, and clicks it only when the pointer is
// still over it on the screen.
using MovedUnderARelease = ProgramFixture;

TEST_F(MovedUnderARelease, ItGoesToThePressedControlAndClicksOnlyWhereThePointerStillIs)
{
    Bar& bar = forms::the<Bar>();
    bar.Show();
    const auto moveBy = [&bar](int pixels) { bar.move(bar.left() + pixels * forms::kTwipsPerPixel, bar.top()); };

    const PointerPlace overGo = PointerOver(bar.Go);
    PressMadeEarlier(bar, overGo);
    moveBy(200);
    ReleaseMadeEarlier(bar, overGo);

    const PointerPlace overStop = PointerOver(bar.Stop);
    PressMadeEarlier(bar, overStop);
    moveBy(-200);
    ReleaseMadeEarlier(bar, overStop);

    EXPECT_EQ(bar.log, QStringList({"Stop down"}));
    EXPECT_EQ(bar.Go.listIndex(), -1) << "released off it, the list chose no line";
}

} // namespace
} // namespace quillon::test
