// Drawn controls: labels, images and boxes holding only those are drawn by the widget of the box
// or window they lie in, stacked as placed and under the controls with widgets, cut at their
// box's edge, hidden with it, and given the mouse events that fall on them.
#include "common/Workers.h"
#include "support/TestProgram.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScreen>

#include <algorithm>

namespace quillon::test {
namespace {

Picture filled(int width, int height, const QColor& colour)
{
    QPixmap pixmap(width, height);
    pixmap.fill(colour);
    return Picture{pixmap, QStringLiteral("\\Test\\Fill.bmp")};
}

// A board of one tile (a box holding a picture and a name) on a ground picture, a text box laid
// over the tile's corner, a tray holding a text box that reaches past its edge, and a shelf
// holding one within its edges.
class Board : public forms::Form {
public:
    Board() : Form(QStringLiteral("Board"))
    {
        setClientSize(6000, 4500);
        Ground.place(*this, QStringLiteral("Ground"), 0, 0);
        Ground.setPicture(filled(400, 300, Qt::darkGreen));
        Tile.place(*this, QStringLiteral("Tile"), 600, 600, 1500, 1500); // 40, 40, 100 x 100 px
        Face.place(Tile, QStringLiteral("Face"), 0, 0);
        // Wider than the tile: its right part lies past the tile's edge.
        Face.setPicture(filled(160, 100, Qt::red));
        Name.place(Tile, QStringLiteral("Name"), 0, 1200, 1500, 300);
        Name.setCaption(QStringLiteral("Ann"));
        Corner.place(*this, QStringLiteral("Corner"), 1800, 1800, 600, 600); // 120, 120, 40 x 40 px
        Tray.place(*this, QStringLiteral("Tray"), 3000, 600, 1500, 1500);
        TrayFace.place(Tray, QStringLiteral("TrayFace"), 0, 0);
        TrayFace.setPicture(filled(100, 100, Qt::blue));
        TrayBox.place(Tray, QStringLiteral("TrayBox"), 0, 1200, 1800, 300);
        Shelf.place(*this, QStringLiteral("Shelf"), 600, 2700, 1500, 1200); // 40, 180, 100 x 80 px
        Shelf.setPicture(filled(100, 80, Qt::yellow));
        ShelfBox.place(Shelf, QStringLiteral("ShelfBox"), 0, 600, 1500, 300); // 0, 40, 100 x 20 px
        for (forms::Control* control : std::initializer_list<forms::Control*>{&Tile, &Face, &Name, &Ground, &TrayFace})
            control->onMouseDown = [this, control](const forms::MouseEvent& e) {
                pressed.push_back(QStringLiteral("%1 %2,%3").arg(control->name()).arg(e.x).arg(e.y));
            };
        Face.onClick = [this] { pressed.push_back(QStringLiteral("Face click")); };
    }
    forms::Image Ground;
    forms::PictureBox Tile;
    forms::Image Face;
    forms::Label Name;
    forms::TextBox Corner;
    forms::PictureBox Tray;
    forms::Image TrayFace;
    forms::TextBox TrayBox;
    forms::PictureBox Shelf;
    forms::TextBox ShelfBox;
    QStringList pressed;
};

using DrawnControls = ProgramFixture;

QColor pixelAt(forms::Form& form, QPoint at)
{
    return PaintedWindow(form).pixelColor(at);
}

TEST_F(DrawnControls, AreDrawnAsPlacedUnderWidgetsAndCutAtTheirBoxsEdge)
{
    Board& board = forms::the<Board>();
    EXPECT_EQ(board.Tile.widget(), nullptr) << "a box of pictures and words is drawn";
    EXPECT_NE(board.Tray.widget(), nullptr) << "a box holding a text box past its edge has a widget, which cuts it";
    EXPECT_EQ(board.TrayFace.shownOn(), board.Tray.widget());
    EXPECT_EQ(board.Face.shownOn(), board.widget());
    EXPECT_EQ(board.Face.shownRect(), QRect(40, 40, 160, 100));

    EXPECT_EQ(pixelAt(board, {50, 50}), QColor(Qt::red)) << "the tile's picture over the ground placed before it";
    EXPECT_EQ(pixelAt(board, {160, 50}), QColor(Qt::darkGreen)) << "cut at the tile's edge";
    EXPECT_NE(pixelAt(board, {135, 135}), QColor(Qt::red)) << "the text box lies over the tile";
    EXPECT_EQ(pixelAt(board, {210, 50}), QColor(Qt::blue)) << "the tray's widget draws its picture";

    board.Ground.bringToFront();
    EXPECT_EQ(pixelAt(board, {50, 50}), QColor(Qt::darkGreen));
    board.Ground.setVisible(false);
    board.Tile.setVisible(false);
    EXPECT_FALSE(board.Face.showing()) << "hidden with its box";
    EXPECT_NE(pixelAt(board, {50, 50}), QColor(Qt::red));
}

TEST_F(DrawnControls, AWidgetInADrawnBoxLiesOnTheWindowMovedHiddenAndDisabledWithTheBox)
{
    Board& board = forms::the<Board>();
    board.Show();
    QWidget* const box = board.ShelfBox.widget();
    EXPECT_EQ(board.Shelf.widget(), nullptr) << "a box holding a text box within its edges is drawn";
    EXPECT_EQ(box->parentWidget(), board.widget());
    EXPECT_EQ(box->geometry(), QRect(40, 220, 100, 20));
    EXPECT_EQ(pixelAt(board, {50, 190}), QColor(Qt::yellow)) << "the window draws the shelf";

    board.Shelf.move(900, 2700);
    EXPECT_EQ(box->geometry(), QRect(60, 220, 100, 20)) << "moved with its box";
    board.Shelf.setVisible(false);
    EXPECT_FALSE(board.ShelfBox.showing()) << "hidden with its box";
    EXPECT_TRUE(board.ShelfBox.visible()) << "its own flag kept";
    board.ShelfBox.setVisible(false);
    board.Shelf.setVisible(true);
    EXPECT_FALSE(board.ShelfBox.showing()) << "hidden on its own, it stays hidden when its box shows";
    board.ShelfBox.setVisible(true);
    EXPECT_TRUE(board.ShelfBox.showing());
    board.Shelf.setEnabled(false);
    EXPECT_FALSE(box->isEnabled()) << "disabled with its box";
    EXPECT_TRUE(board.ShelfBox.enabled());
    board.Shelf.setEnabled(true);
    EXPECT_TRUE(box->isEnabled());

    // Given a border, the box takes a widget, and the text box moves onto it where it was.
    const QPoint before = box->mapTo(board.widget(), QPoint(0, 0));
    board.Shelf.setBorder(true);
    ASSERT_NE(board.Shelf.widget(), nullptr);
    EXPECT_EQ(box->parentWidget(), board.Shelf.widget());
    EXPECT_EQ(box->mapTo(board.widget(), QPoint(0, 0)), before);
    EXPECT_TRUE(board.ShelfBox.showing());
}

TEST_F(DrawnControls, TheInnermostControlUnderThePointerTakesThePressAndKeepsItToTheRelease)
{
    Board& board = forms::the<Board>();
    board.Show();
    SendMouse(board.Face, QEvent::MouseButtonPress, {10, 5});
    SendMouse(board.Name, QEvent::MouseButtonPress, {3, 2});
    SendMouse(board.TrayFace, QEvent::MouseButtonPress, {4, 4});
    EXPECT_EQ(board.pressed, QStringList({QStringLiteral("Face 150,75"), QStringLiteral("Name 45,30"),
                                          QStringLiteral("TrayFace 60,60")}))
        << "positions are the control's own, in twips";

    // Pressed on the face, let go past the tile: no click; let go on it: a click.
    board.pressed.clear();
    SendMouse(board.Face, QEvent::MouseButtonPress, {10, 10});
    SendMouse(board.Face, QEvent::MouseButtonRelease, {300, 10}, Qt::LeftButton, Qt::NoButton);
    SendMouse(board.Face, QEvent::MouseButtonPress, {10, 10});
    SendMouse(board.Face, QEvent::MouseButtonRelease, {20, 20}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(board.pressed, QStringList({QStringLiteral("Face 150,150"), QStringLiteral("Face 150,150"),
                                          QStringLiteral("Face click")}));

    // Past the tile's edge the ground is under the pointer, not the face's cut-off part.
    board.pressed.clear();
    SendMouse(board.Face, QEvent::MouseButtonPress, {130, 10});
    SendMouse(board.Face, QEvent::MouseButtonRelease, {130, 10}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(board.pressed, QStringList({QStringLiteral("Ground 2550,750")}));
}

// A caption drawn again is copied from a picture of it per caption, colour and box, from its
// second drawing (in type too large for the toolkit to keep its letters, from its first): what
// shows is always the caption as it stands, the same drawn afresh and copied.
TEST_F(DrawnControls, ACaptionShowsAsItStandsDrawnAfreshOrCopied)
{
    Board& board = forms::the<Board>();
    board.Name.move(0, 0, 1500, 1500);
    for (const double points : {72.0, 12.0}) {
        SCOPED_TRACE(points);
        board.Name.setStyle(forms::WhiteBoldCentred(points));
        const auto shown = [&](const QString& caption, const QColor& colour) {
            board.Name.setCaption(caption);
            board.Name.setForeColor(colour);
            return PaintedWindow(board).copy(board.Name.shownRect());
        };
        const QImage ann = shown(QStringLiteral("Ann"), Qt::white);
        EXPECT_NE(shown(QStringLiteral("Bo"), Qt::white), ann);
        EXPECT_NE(shown(QStringLiteral("Ann"), Qt::yellow), ann);
        for (int again = 0; again < 3; ++again)
            EXPECT_EQ(shown(QStringLiteral("Ann"), Qt::white), ann) << "drawn " << again + 2 << " times";
    }
}

// A picture of a colour per pixel, so a part drawn from the wrong place shows.
Picture patterned(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7 + seed) % 256, (y * 5 + seed) % 256, (x * y + seed) % 256));
    return Picture{QPixmap::fromImage(image), QStringLiteral("\\Test\\Pattern.bmp")};
}

// A list box across a window's picture, an image and a drawn box: its list is opaque, so the
// window draws around it, a region of several rectangles.
class CutBoard : public forms::Form {
public:
    CutBoard() : Form(QStringLiteral("CutBoard"))
    {
        setClientSize(4500, 3000); // 300 x 200 px
        setPicture(patterned(300, 200, 0));
        Banner.place(*this, QStringLiteral("Banner"), 300, 300);
        Banner.setPicture(patterned(200, 60, 50));
        Tile.place(*this, QStringLiteral("Tile"), 1500, 1200, 1500, 1500);
        Tile.setPicture(patterned(100, 100, 100));
        Name.place(Tile, QStringLiteral("Name"), 0, 0, 1500, 600);
        Name.setCaption(QStringLiteral("Ann"));
        Names.place(*this, QStringLiteral("Names"), 1200, 450, 1200, 1350); // 80, 30, 80 x 90 px
        Names.addItem(QStringLiteral("Bo"));
    }
    forms::Image Banner;
    forms::PictureBox Tile;
    forms::Label Name;
    forms::ListBox Names;
};

// Around such a list, what a window draws is as it draws with nothing cut out of it.
TEST_F(DrawnControls, AWindowDrawnAroundAListIsDrawnAsWithoutIt)
{
    CutBoard& board = forms::the<CutBoard>();
    struct Regions : QObject {
        int mostRectangles = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                mostRectangles = std::max(mostRectangles, int(static_cast<QPaintEvent*>(event)->region().rectCount()));
            return false;
        }
    } regions;
    board.widget()->installEventFilter(&regions);
    const QImage around = PaintedWindow(board);
    ASSERT_GT(regions.mostRectangles, 1) << "the list is cut out of what the window draws";
    const QRect list = board.Names.widget()->geometry();
    board.Names.setVisible(false);
    const QImage whole = PaintedWindow(board);
    int differing = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            differing += !list.contains(x, y) && around.pixel(x, y) != whole.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

// A window paints every pixel itself: its background picture where it covers it, the window's
// colour where it does not and under a picture's see-through parts.
class PlainWindow : public forms::Form {
public:
    PlainWindow() : Form(QStringLiteral("PlainWindow")) { setClientSize(6000, 4500); } // 400 x 300 px
};

TEST_F(DrawnControls, TheWindowsColourFillsWhatItsPictureLeaves)
{
    QPixmap seeThrough(200, 300);
    seeThrough.fill(Qt::transparent);
    const struct {
        const char* name;
        Picture picture;
        QColor left; // at (100, 150)
    } cases[] = {
        {"none", Picture(), Qt::yellow},
        {"opaque, half the width", filled(200, 300, Qt::blue), Qt::blue},
        {"see-through, half the width", Picture{seeThrough, QStringLiteral("\\Test\\Clear.png")}, Qt::yellow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlainWindow& window = forms::the<PlainWindow>();
        window.setBackColor(Qt::yellow);
        if (!c.picture.isNull())
            window.setPicture(c.picture);
        const QImage shown = PaintedWindow(window);
        EXPECT_EQ(shown.pixelColor(100, 150), c.left);
        EXPECT_EQ(shown.pixelColor(300, 150), QColor(Qt::yellow));
        window.Close();
        settle();
    }
}

// The window's background is left out only under what a control covers in opaque pixels: a
// see-through picture, and a box's part its picture does not reach, show it.
class CoveredWindow : public forms::Form {
public:
    CoveredWindow() : Form(QStringLiteral("CoveredWindow"))
    {
        setClientSize(6000, 4500); // 400 x 300 px
        setBackColor(Qt::yellow);
        QImage ground(400, 300, QImage::Format_RGB32);
        for (int y = 0; y < ground.height(); ++y)
            for (int x = 0; x < ground.width(); ++x)
                ground.setPixel(x, y, groundAt(x, y));
        setPicture(Picture{QPixmap::fromImage(ground), QStringLiteral("\\Test\\Ground.bmp")});
        Opaque.place(*this, QStringLiteral("Opaque"), 300, 300); // 20, 20
        Opaque.setPicture(filled(100, 60, Qt::red));
        SeeThrough.place(*this, QStringLiteral("SeeThrough"), 2250, 300); // 150, 20
        SeeThrough.setPicture(filled(80, 60, QColor(0, 0, 255, 128)));
        Small.place(*this, QStringLiteral("Small"), 300, 2250, 1500, 1500); // 20, 150, 100 x 100 px
        Small.setPicture(filled(50, 50, Qt::magenta));
    }
    static QRgb groundAt(int x, int y) { return qRgb(x % 256, y % 256, 128); }
    forms::Image Opaque, SeeThrough;
    forms::PictureBox Small;
};

TEST_F(DrawnControls, TheBackgroundIsLeftOutOnlyUnderOpaquePictures)
{
    CoveredWindow& window = forms::the<CoveredWindow>();
    const QImage shown = PaintedWindow(window);
    EXPECT_EQ(shown.pixelColor(50, 50), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(30, 160), QColor(Qt::magenta));
    EXPECT_EQ(shown.pixel(100, 230), CoveredWindow::groundAt(100, 230)) << "past the box's picture";
    EXPECT_EQ(shown.pixel(10, 10), CoveredWindow::groundAt(10, 10));
    // Half blue over the ground, not over the window's colour.
    const QColor blended = shown.pixelColor(190, 50);
    const QColor ground(CoveredWindow::groundAt(190, 50));
    EXPECT_NEAR(blended.red(), ground.red() / 2, 2);
    EXPECT_NEAR(blended.green(), ground.green() / 2, 2);
    EXPECT_NEAR(blended.blue(), (ground.blue() + 255) / 2, 2);
    window.Close();
    settle();
}

// Once the workers run, a window's drawing memory has its pages asked for on workers while the
// first drawing goes on, and the screen shows that whole first drawing.
TEST_F(DrawnControls, AWindowShownOnceTheWorkersRunReachesTheScreenWhole)
{
    StartWorkers();
    CoveredWindow& window = forms::the<CoveredWindow>();
    window.Show();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(window.widget()->winId()).toImage();
    EXPECT_EQ(screen.convertToFormat(QImage::Format_RGB32), window.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(screen.pixelColor(50, 50), QColor(Qt::red));
    window.Close();
    settle();
}

} // namespace
} // namespace quillon::test
