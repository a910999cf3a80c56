// A window's ground that repeats a tile, drawn as the tile repeated, and one with a ribbon on
// it, drawn whole: pixel for pixel its picture, the window's colour past it, and on a small
// screen the picture drawn smaller, alike wherever the window repaints.
#include "support/TestProgram.h"

#include "forms/Screen.h"

#include <algorithm>

namespace quillon::test {
namespace {

class Ground : public forms::Form {
public:
    Ground() : Form(QStringLiteral("Ground")) {}
};

struct GroundCase {
    const char* window;
    bool tiled;
};

// Plain quilts; a ribbon, the words under it and a strip on the quilt.
const GroundCase kGrounds[] = {{"BankV3", true}, {"TheCalendar", true}, {"RewardsMenu", false}};

using Grounds = ProgramFixture;

QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// How far apart the two are, on average over every colour channel of every pixel.
double meanApart(const QImage& a, const QImage& b)
{
    qint64 apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            apart += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return double(apart) / (3.0 * a.width() * a.height());
}

// Parts of the window a repaint of one control redraws, at places the tile does not divide.
const QRect kRepaints[] = {{0, 0, 37, 23}, {123, 45, 97, 61}, {301, 207, 160, 90}};

// Each part as a repaint of it alone draws it, held against the whole window's drawing.
void expectRepaintsAlike(forms::Form& window)
{
    const QImage whole = rgb(window.widget()->grab().toImage());
    for (const QRect& part : kRepaints) {
        const QRect in = part & whole.rect();
        EXPECT_EQ(rgb(window.widget()->grab(in).toImage()), whole.copy(in))
            << in.x() << "," << in.y() << " " << in.width() << "x" << in.height();
    }
}

TEST_F(Grounds, AreDrawnPixelForPixelTheWindowsColourPastThem)
{
    for (const GroundCase& c : kGrounds) {
        SCOPED_TRACE(c.window);
        const Picture ground = DesignPicture(QLatin1String(c.window), QStringLiteral("Background"));
        EXPECT_EQ(!ground.tile().isNull(), c.tiled) << "packed as a tile";
        const QImage picture = rgb(ground.pixmap().toImage());

        // Larger than its picture, by 40 pixels each way.
        Ground& window = forms::the<Ground>();
        window.setClientSize(forms::PixelsToTwips(picture.width() + 40), forms::PixelsToTwips(picture.height() + 40));
        SetWindowColour(window, Qt::yellow);
        window.setPicture(ground);
        const QImage shown = rgb(PaintedWindow(window));
        ASSERT_EQ(window.drawScale().factor(), 1.0);
        EXPECT_EQ(shown.copy(picture.rect()), picture);
        for (const QPoint past : {QPoint(picture.width() + 20, 10), QPoint(10, picture.height() + 20)})
            EXPECT_EQ(shown.pixelColor(past), QColor(Qt::yellow));
        expectRepaintsAlike(window);
        window.Close();
        settle();
    }
}

TEST_F(Grounds, OnASmallScreenAreTheirPictureDrawnSmaller)
{
    forms::SetScreenSizeOverride(QSize(800, 600));
    for (const GroundCase& c : kGrounds) {
        SCOPED_TRACE(c.window);
        const Picture ground = DesignPicture(QLatin1String(c.window), QStringLiteral("Background"));
        Ground& window = forms::the<Ground>();
        // Every window at one scale, its picture and the window's colour past it.
        window.setClientSize(forms::PixelsToTwips(1000), forms::PixelsToTwips(660));
        window.setPicture(ground);
        const QImage shown = rgb(PaintedWindow(window));
        const forms::DrawScale scale = window.drawScale();
        ASSERT_LT(scale.factor(), 0.8);

        // The whole picture drawn smaller: the quilt's squares may fall a pixel or a fraction of
        // one off.
        const QImage smaller = rgb(ground.pixmap().toImage().scaled(scale.size(ground.size()), Qt::IgnoreAspectRatio,
                                                                    Qt::SmoothTransformation));
        const QRect both = smaller.rect() & shown.rect();
        EXPECT_LT(meanApart(shown.copy(both), smaller.copy(both)), 1.5);
        expectRepaintsAlike(window);
        window.Close();
        settle();
    }
}

} // namespace
} // namespace quillon::test
