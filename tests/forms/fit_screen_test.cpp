// A window larger than the screen's available area is drawn smaller to fit, every control,
// font and picture in proportion, while its code keeps working in twips; a window that fits is
// drawn exactly as designed. The fit is decided when the window is shown, never while it is
// built.
#include "attendance/AttendanceScreen.h"
#include "support/attendance_fixture.h"
#include "rosters/RosterChooser.h"
#include "rosters/RosterEditor.h"
#include "support/Rosters.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>

namespace quillon::test {
namespace {

const QSize kSmallScreen(800, 600);
const QSize kCommonScreen(1366, 768);

TEST(FitFactor, OneWhenTheWindowFitsOtherwiseTheTighterSide)
{
    const QSize frame(6, 31);
    const struct {
        QSize client;
        QSize available;
        double factor;
    } cases[] = {
        {{985, 641}, kCommonScreen, 1.0},
        {{794, 569}, kSmallScreen, 1.0},                 // exactly the room there is
        {{985, 641}, kSmallScreen, 794.0 / 985},          // too wide more than too tall
        {{700, 1138}, kSmallScreen, 0.5},                 // too tall
        {{1588, 400}, kSmallScreen, 0.5},                 // too wide
        {{985, 641}, QSize(0, 0), 0.25},                  // no room at all: never shrunk to nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.client.width() << "x" << c.client.height());
        EXPECT_DOUBLE_EQ(forms::FitFactor(c.client, frame, c.available), c.factor);
    }
}

// A window twice the small screen's size: drawn at half, or nearly.
class Poster : public forms::Form {
public:
    Poster() : Form(QStringLiteral("Poster"))
    {
        setClientSize(24000, 17250); // 1600 x 1150 pixels as designed
        Title.place(*this, QStringLiteral("Title"), 1500, 300, 6000, 600);
        Title.setStyle(forms::WhiteBoldCentred(18));
        Box.place(*this, QStringLiteral("Box"), 3000, 3000, 9000, 6000);
        Face.place(Box, QStringLiteral("Face"), 600, 600);
        Twin.place(Box, QStringLiteral("Twin"), 3000, 600);
        Go.place(*this, QStringLiteral("Go"), 15000, 15000, 3000, 1500);
    }
    forms::Label Title;
    forms::PictureBox Box;
    forms::Image Face, Twin;
    forms::TextBox Go;
};

using FitScreen = ProgramFixture;

Picture redPicture(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::red);
    return Picture{pixmap, QStringLiteral("\\Test\\Red.bmp")};
}


// What the window manager's frame adds to a window shown.
QSize frameOf(const forms::Form& form)
{
    return form.widget()->frameGeometry().size() - form.widget()->size();
}

TEST_F(FitScreen, AWindowTooLargeIsDrawnInProportionAndSpeaksTwips)
{
    forms::SetScreenSizeOverride(kSmallScreen);
    Poster& poster = forms::the<Poster>();
    poster.Show();
    settle(); // framed by the window manager
    const QSize frame = frameOf(poster);
    const double factor = std::min((800.0 - frame.width()) / 1600, (600.0 - frame.height()) / 1150);
    ASSERT_DOUBLE_EQ(poster.drawScale().factor(), factor);
    const auto px = [factor](int twips) { return static_cast<int>(std::lround(twips * factor / 15)); };

    // Geometry, nested boxes included; the design values stay as they were given.
    EXPECT_EQ(poster.widget()->size(), QSize(px(24000), px(17250)));
    // Rounded at its edges.
    EXPECT_EQ(poster.Go.widget()->geometry(), QRect(QPoint(px(15000), px(15000)), QPoint(px(18000) - 1, px(16500) - 1)));
    EXPECT_EQ(poster.Go.left(), 15000);
    // Fonts: the design font is kept, the drawn one scaled.
    EXPECT_EQ(poster.Title.font().pixelSize(), 24);
    EXPECT_EQ(poster.Title.shownFont().pixelSize(), static_cast<int>(std::lround(24 * factor)));

    // Pictures: the control keeps the picture's own size in twips and draws it scaled, one
    // scaled copy shared by every control showing it, drawn once the window is on the screen.
    poster.Show();
    const Picture red = redPicture(100, 80);
    poster.Face.setPicture(red);
    poster.Twin.setPicture(red);
    EXPECT_EQ(poster.Face.width(), 1500);
    const QPixmap drawn = poster.Face.shownPixmap();
    EXPECT_EQ(drawn.size(), QSize(static_cast<int>(std::lround(100 * factor)), static_cast<int>(std::lround(80 * factor))));
    EXPECT_EQ(drawn.cacheKey(), poster.Twin.shownPixmap().cacheKey());
    EXPECT_EQ(poster.Face.widget()->rect().size(), drawn.size());

    // The mouse: a press 40 pixels into the face is 40 / factor pixels into the design.
    forms::MouseEvent seen;
    poster.Face.onMouseDown = [&seen](const forms::MouseEvent& e) { seen = e; };
    SendMouse(poster.Face, QEvent::MouseButtonPress, {40, 20}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(seen.x, static_cast<int>(40 * 15 / factor));
    EXPECT_EQ(seen.y, static_cast<int>(20 * 15 / factor));

    // Shown, the window keeps its scale even when it grows, until it is shown anew.
    poster.setClientSize(30000, 20000);
    EXPECT_DOUBLE_EQ(poster.drawScale().factor(), factor);
    poster.Show();
    settle();
    EXPECT_DOUBLE_EQ(poster.drawScale().factor(), (800.0 - frameOf(poster).width()) / 2000);
}

TEST_F(FitScreen, AWindowIsBuiltAsDesignedAndFittedOnceWhenShown)
{
    forms::SetScreenSizeOverride(kSmallScreen);
    Poster& poster = forms::the<Poster>();
    // Far too large while it is built, and drawn as designed all the same: nothing is scaled
    // for a size the window will not be shown at.
    EXPECT_TRUE(poster.drawScale().isOne());
    EXPECT_EQ(PlaceOf(poster.Title), QRect(100, 20, 400, 40));
    EXPECT_EQ(poster.Title.shownFont().pixelSize(), 24);

    // Narrowed before it is shown, as load handlers narrow their windows: it fits, as designed.
    poster.setClientSize(9000, 6000);
    poster.Show();
    EXPECT_TRUE(poster.drawScale().isOne());
    EXPECT_EQ(poster.widget()->size(), QSize(600, 400));
    EXPECT_EQ(PlaceOf(poster.Title), QRect(100, 20, 400, 40));
}

TEST_F(FitScreen, WindowsAreFittedAndCentredLeftOfTheDocksStrip)
{
    forms::SetScreenSizeOverride(kSmallScreen);
    forms::SetReservedStripPixels(200);
    Poster& poster = forms::the<Poster>();
    poster.Show();
    settle();
    // 600 pixels are left, frame included: the width decides now.
    EXPECT_DOUBLE_EQ(poster.drawScale().factor(), (600.0 - frameOf(poster).width()) / 1600);
    const QRect outer = poster.widget()->frameGeometry();
    EXPECT_TRUE(QRect(0, 0, 600, 600).contains(outer));
    EXPECT_LE(outer.left(), 1) << "the room left over is shared out evenly";
}

// A window of fixed size asks for no maximise box, and its fixed size tells window managers
// that maximising it means nothing; the minimise box is there only where the design has one.
// A window is placed by the frame the window manager gives it, not by one assumed: a window
// that fits the screen with its own frame keeps its size, and its frame lies wholly on the
// screen.
TEST_F(FitScreen, AWindowIsPlacedByTheFrameItHas)
{
    forms::SetScreenSizeOverride(kSmallScreen);
    Poster& poster = forms::the<Poster>();
    poster.Show();
    settle();
    const QSize frame = frameOf(poster);
    ASSERT_LT(frame.height(), forms::TwipsToPixels(forms::kFrameHeightTwips)) << "a frame unlike the one assumed";
    poster.Close();
    settle();

    Poster& fitting = forms::the<Poster>();
    fitting.setClientSize(forms::PixelsToTwips(800 - frame.width()), forms::PixelsToTwips(600 - frame.height()));
    fitting.Show();
    settle();
    EXPECT_TRUE(fitting.drawScale().isOne()) << fitting.drawScale().factor();
    EXPECT_TRUE(QRect(QPoint(0, 0), kSmallScreen).contains(fitting.widget()->frameGeometry()));
}

TEST_F(FitScreen, AFixedWindowAsksForNoMaximiseBox)
{
    Poster& poster = forms::the<Poster>();
    const struct {
        forms::BorderStyle style;
        bool minButton;
    } fixed[] = {{forms::BorderStyle::FixedSingle, false},
                 {forms::BorderStyle::FixedSingle, true},
                 {forms::BorderStyle::FixedDialog, false},
                 {forms::BorderStyle::FixedToolWindow, false}};
    for (const auto& c : fixed) {
        SCOPED_TRACE(static_cast<int>(c.style));
        poster.setBorderStyle(c.style);
        poster.setMinButton(c.minButton);
        poster.Show();
        const Qt::WindowFlags flags = poster.widget()->windowFlags();
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), c.minButton);
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_EQ(poster.widget()->minimumSize(), poster.widget()->maximumSize());
    }
}

// ---- The attendance screen and the roster editor on real screens

struct ScreenCase {
    const char* window;
    int classSize;
};

forms::Form& openWindow(const ScreenCase& c)
{
    WriteRoster(1, {.names = ClassOf(c.classSize)});
    if (QLatin1String(c.window) == QLatin1String("Editor")) {
        RosterChooser::Roster_Click(1);
        return *forms::find<RosterEditor>();
    }
    AttendanceScreen& screen = forms::the<AttendanceScreen>();
    screen.Show();
    return screen;
}

class WindowsOnScreens : public ProgramFixture, public testing::WithParamInterface<ScreenCase> {};

TEST_P(WindowsOnScreens, OnASmallScreenEveryControlShownLiesWithinTheAvailableArea)
{
    forms::SetScreenSizeOverride(kSmallScreen);
    forms::Form& window = openWindow(GetParam());
    QWidget* client = window.widget();
    const QRect outer = client->frameGeometry();
    EXPECT_TRUE(QRect(QPoint(0, 0), kSmallScreen).contains(outer)) << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
    int shown = 0;
    for (const forms::Control* control : window.controls()) {
        if (!control->showing())
            continue;
        ++shown;
        const QRect drawn(control->widget()->mapTo(client, control->widget()->rect().topLeft()), control->widget()->rect().size());
        EXPECT_TRUE(client->rect().contains(drawn)) << qPrintable(control->name()) << " " << drawn.x() << "," << drawn.y() << " " << drawn.width() << "x" << drawn.height() << " in " << client->width() << "x" << client->height() << " at " << window.drawScale().factor();
    }
    EXPECT_GT(shown, 10);
}

TEST_P(WindowsOnScreens, OnACommonScreenEveryControlIsDrawnAsDesigned)
{
    forms::SetScreenSizeOverride(kCommonScreen);
    forms::Form& window = openWindow(GetParam());
    EXPECT_TRUE(window.drawScale().isOne());
    EXPECT_EQ(window.widget()->size(), QSize(forms::TwipsToPixels(window.clientWidth()), forms::TwipsToPixels(window.clientHeight())));
    for (const forms::Control* control : window.controls()) {
        const QRect designed(forms::TwipsToPixels(control->left()), forms::TwipsToPixels(control->top()),
                             forms::TwipsToPixels(control->width()), forms::TwipsToPixels(control->height()));
        EXPECT_EQ(PlaceOf(*control), designed) << qPrintable(control->name());
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowsOnScreens,
                         testing::Values(ScreenCase{"AttendanceFullClass", 31}, ScreenCase{"AttendanceWithSidebar", 12},
                                         ScreenCase{"Editor", 31}),
                         [](const testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.window); });

using ScaledAttendance = AttendanceFixture;

TEST_F(ScaledAttendance, ADragStillDropsATileIntoTheSignInBox)
{
    forms::SetScreenSizeOverride(kSmallScreen);
    AttendanceScreen& screen = screenWithClassOf(10);
    screen.Show();
    const forms::DrawScale scale = screen.drawScale();
    ASSERT_LT(scale.factor(), 1.0);
    const forms::Label& name = screen.StudentNameLBL[2]; // tile 2 at 120, 4560

    // Carried about 4500 twips right and 600 down in ten steps of whatever that is on screen.
    const double stepX = 450 * scale.factor() / 15;
    const double stepY = 60 * scale.factor() / 15;
    SendMouse(name, QEvent::MouseButtonPress, {20, 10}, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 10; ++step)
        SendMouse(name, QEvent::MouseMove, {20 + stepX, 10 + stepY}, Qt::NoButton, Qt::LeftButton);
    EXPECT_NEAR(screen.tileLeft(2), 120 + 4500, 30);
    EXPECT_NEAR(screen.tileTop(2), 4560 + 600, 30);
    EXPECT_EQ(PlaceOf(screen.Container[2]).topLeft(), QPoint(scale.pixels(screen.Container[2].left()), scale.pixels(screen.Container[2].top())));

    SendMouse(name, QEvent::MouseButtonRelease, {20, 10}, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(screen.Container[2].visible());
    EXPECT_TRUE(screen.PresentList().contains(2));
}

} // namespace
} // namespace quillon::test
