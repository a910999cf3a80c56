// Controls on a window: labels and images under the windowed controls of their box or window,
// a later one over an earlier one, cut at their box's edge, hidden with it; the control under
// the pointer takes the press and keeps it to the release, and a double click clicks once.
#include "support/TestProgram.h"

#include <QMouseEvent>
#include <QTest>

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
        Name.onClick = [this] { pressed.push_back(QStringLiteral("Name click")); };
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

using PlacedControls = ProgramFixture;

QColor pixelAt(forms::Form& form, QPoint at)
{
    return PaintedWindow(form).pixelColor(at);
}

TEST_F(PlacedControls, AreStackedAsPlacedUnderWindowedControlsAndCutAtTheirBoxsEdge)
{
    Board& board = forms::the<Board>();
    EXPECT_EQ(pixelAt(board, {50, 50}), QColor(Qt::red)) << "the tile's picture over the ground placed before it";
    EXPECT_EQ(pixelAt(board, {160, 50}), QColor(Qt::darkGreen)) << "cut at the tile's edge";
    EXPECT_NE(pixelAt(board, {135, 135}), QColor(Qt::red)) << "the text box lies over the tile";
    EXPECT_EQ(pixelAt(board, {210, 50}), QColor(Qt::blue)) << "the tray draws its picture";
    EXPECT_EQ(board.ShelfBox.widget()->geometry(), QRect(0, 40, 100, 20)) << "placed in its box";

    // An image brought to the front stays under the picture boxes: it covers the ground only.
    board.Ground.bringToFront();
    EXPECT_EQ(pixelAt(board, {50, 50}), QColor(Qt::red));
    board.Tile.setVisible(false);
    EXPECT_FALSE(board.Face.showing()) << "hidden with its box";
    EXPECT_TRUE(board.Face.visible()) << "its own flag kept";
    EXPECT_EQ(pixelAt(board, {50, 50}), QColor(Qt::darkGreen));
}

TEST_F(PlacedControls, TheInnermostControlUnderThePointerTakesThePressAndKeepsItToTheRelease)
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
    QTest::mouseClick(board.widget()->windowHandle(), Qt::LeftButton, {}, QPoint(170, 50));
    EXPECT_EQ(board.pressed, QStringList({QStringLiteral("Ground 2550,750")}));
}

// A double click on a label or a picture clicks it once: the second press is never a second
// click. The press of each reaches its handler.
TEST_F(PlacedControls, ADoubleClickClicksOnce)
{
    Board& board = forms::the<Board>();
    board.Show();
    DoubleClickAt(board.Name.widget(), board.Name.widget()->rect().topLeft() + QPoint(3, 2));
    DoubleClickAt(board.Face.widget(), board.Face.widget()->rect().topLeft() + QPoint(10, 5));
    EXPECT_EQ(board.pressed, QStringList({QStringLiteral("Name 45,30"), QStringLiteral("Name click"),
                                          QStringLiteral("Name 45,30"),
                                          QStringLiteral("Face 150,75"), QStringLiteral("Face click"),
                                          QStringLiteral("Face 150,75")}));
}

// A window paints every pixel itself: its background picture where it covers it, the window's
// colour where it does not and under a picture's see-through parts.
class PlainWindow : public forms::Form {
public:
    PlainWindow() : Form(QStringLiteral("PlainWindow")) { setClientSize(6000, 4500); } // 400 x 300 px
};

TEST_F(PlacedControls, TheWindowsColourFillsWhatItsPictureLeaves)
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
        SetWindowColour(window, Qt::yellow);
        if (!c.picture.isNull())
            window.setPicture(c.picture);
        const QImage shown = PaintedWindow(window);
        EXPECT_EQ(shown.pixelColor(100, 150), c.left);
        EXPECT_EQ(shown.pixelColor(300, 150), QColor(Qt::yellow));
        window.Close();
        settle();
    }
}

} // namespace
} // namespace quillon::test
