// The generated pictures' words can be read from the back of the room: their letters stand out
// from the ground beneath them, rounded pictures leave their corners to the ground they sit on,
// and the dock's captions share one size.
#include "support/art_checks.h"
#include "checks.h"

#include <QDebug>
#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QResource>
#include <algorithm>
#include <gtest/gtest.h>

#include "common/Pictures.h"
#include "manifest.h"
#include "painter.h"
#include "palette.h"

namespace quillon::test {
namespace {

const QString kManifestDir = QStringLiteral(QUILLON_SOURCE_DIR "/assets/manifest");
const QString kProgramDir = QStringLiteral(QUILLON_BUILT_PROGRAM_DIR);
const QString kResourceRoot = QStringLiteral("/artwordstest");

bool isPicture(const assetgen::Asset& a)
{
    return a.kind == assetgen::Kind::Picture || a.kind == assetgen::Kind::Design;
}

bool drawnHasClearPixels(const QImage& premultiplied)
{
    for (int y = 0; y < premultiplied.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        for (int x = 0; x < premultiplied.width(); ++x) {
            if (qAlpha(row[x]) != 255)
                return true;
        }
    }
    return false;
}

QString groundOf(const assetgen::Asset& a)
{
    return a.colour.section(QLatin1Char('@'), 1, 1);
}

class GeneratedArt : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        assetgen::loadFonts();
        manifest_ = new assetgen::Manifest(assetgen::readManifest(kManifestDir));
        QResource::registerResource(kProgramDir + QStringLiteral("/design.rcc"), kResourceRoot);
    }
    static void TearDownTestSuite()
    {
        QResource::unregisterResource(kProgramDir + QStringLiteral("/design.rcc"), kResourceRoot);
        delete manifest_;
        manifest_ = nullptr;
    }

    // The made picture as the program reads it.
    static QImage made(const assetgen::Asset& a)
    {
        if (a.inDesignResource())
            return quillon::DesignPictureImage(QLatin1Char(':') + kResourceRoot + a.resourcePath().mid(1))
                .convertToFormat(QImage::Format_ARGB32);
        return QImageReader(QDir(kProgramDir).filePath(a.path)).read().convertToFormat(QImage::Format_ARGB32);
    }

    static assetgen::Manifest* manifest_;
};
assetgen::Manifest* GeneratedArt::manifest_ = nullptr;

TEST_F(GeneratedArt, EveryWordStandsOutFromItsGround)
{
    QStringList problems;
    int measured = 0;
    for (const assetgen::Asset& a : manifest_->assets) {
        if (!isPicture(a))
            continue;
        QList<assetgen::Words> words;
        const QImage picture = assetgen::paint(a, &words).convertToFormat(QImage::Format_ARGB32);
        for (const assetgen::Words& w : words) {
            const WordsContrast c = ContrastOfWords(picture, w.mask, w.area.toAlignedRect(), w.colour);
            if (c.groundPixels == 0)
                continue; // words on a clear ground: the window's ground decides
            ++measured;
            if (!c.readable())
                problems << QStringLiteral("%1 \"%2\": %3").arg(a.path, w.text, c.describe());
        }
    }
    EXPECT_GT(measured, 1000);
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " unreadable:\n" << problems.join(QLatin1Char('\n')).toStdString();
}

// Every button stands out from the ground it sits on, and its words and icons from its face,
// as the generator checks when it draws them: among them the ones a class could not tell apart.
TEST_F(GeneratedArt, EveryButtonStandsOutFromItsGroundAndItsWordsFromItsFace)
{
    for (const char* path : {":/design/ChooseLiteracyStationWEEKDAY/ChooseAllWeek.png", ":/design/HotLunchOrder/Week1Selected.png",
                             ":/design/HotLunchOrder/ResetButton.png", ":/design/CountDownTimer/SixtySecondsButton.png",
                             ":/design/TheWeatherV3/TodaysWeatherButton.png", ":/design/TheWeatherV3/EN.png",
                             "ResourceFiles/TheWeather/SummerENButton.bmp"}) {
        const auto named = std::find_if(manifest_->assets.begin(), manifest_->assets.end(),
                                        [path](const assetgen::Asset& a) { return a.path == QLatin1String(path); });
        ASSERT_NE(named, manifest_->assets.end()) << path;
        EXPECT_TRUE(assetgen::isButton(*named)) << path;
        EXPECT_FALSE(named->sitsOn.isEmpty()) << path << ": its ground is known";
    }
    QStringList problems = assetgen::faceProblems(*manifest_);
    int buttons = 0;
    for (const assetgen::Asset& a : manifest_->assets) {
        if (!assetgen::isButton(a))
            continue;
        ++buttons;
        QList<assetgen::Words> words;
        QList<assetgen::Icon> icons;
        const QImage painted = assetgen::paint(a, &words, &icons);
        problems += assetgen::wordsProblems(a, painted, words, icons);
    }
    EXPECT_GT(buttons, 200);
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << ":\n" << problems.join(QLatin1Char('\n')).toStdString();
}

// A button in a colour near its ground's takes a shade that stands out at 3:1 and keeps its
// colour: lighter and still of its hue where that stands out (the dock's tiles on slate, lit, not
// near-black); deeper where nothing lighter does; and one the window lays white words over, only
// a shade on which white still reads.
TEST(ButtonWords, AButtonNearItsGroundsColourTakesAShadeThatKeepsItsColour)
{
    struct Case {
        const char* what;
        const char* colour;
        QColor ground;
        const char* text;
        bool lighter;
    };
    const Case cases[] = {
        {"green tile on the slate dock", "green", QColor("#546e7a"), "Bank", true},
        {"blue tile on the slate dock", "blue", QColor("#546e7a"), "Attendance", true},
        {"red tile on the slate dock", "red", QColor("#546e7a"), "Exit", true},
        {"cyan button on cyan", "cyan", QColor("#00acc1"), "60 Seconds", false},
        {"red roster button without words on teal", "red", QColor("#00796b"), "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        assetgen::Asset button;
        button.path = QStringLiteral(":/design/Test/Button.png");
        button.kind = assetgen::Kind::Design;
        button.style = QStringLiteral("button");
        button.colour = QLatin1String(c.colour);
        button.text = QLatin1String(c.text);
        button.sitsOn = {c.ground};
        const QColor face = assetgen::faceOf(button), own = assetgen::family(button.colour).base;
        EXPECT_GE(assetgen::contrast(face, c.ground), 3.0) << face.name().toStdString();
        EXPECT_EQ(assetgen::luminanceOf(face) > assetgen::luminanceOf(c.ground), c.lighter) << face.name().toStdString();
        const int hueApart = std::abs(face.hsvHue() - own.hsvHue());
        EXPECT_LE(std::min(hueApart, 360 - hueApart), 12) << face.name().toStdString() << " keeps the hue of " << own.name().toStdString();
        if (!*c.text) {
            EXPECT_GE(assetgen::contrast(face, Qt::white), 4.5) << face.name().toStdString();
        }
    }
}

// The check sees words and icons that melt into their face: pale grey on near white, a yellow
// sun on gold; and passes the ones that stand out.
TEST(ButtonWords, WordsAndIconsThatMeltIntoTheirFaceAreFound)
{
    struct Case {
        const char* what;
        QColor face, mark;
        bool icon;
        bool found;
    };
    const Case cases[] = {
        {"pale grey cloud on near white", QColor("#e1f5fe"), QColor("#cfd8dc"), true, true},
        {"yellow sun on gold", QColor("#ffb300"), QColor("#fdd835"), true, true},
        {"dark cloud on near white", QColor("#e1f5fe"), QColor("#37474f"), true, false},
        {"orange words on orange", QColor("#fb8c00"), QColor("#ffa726"), false, true},
        {"white words on blue", QColor("#1565c0"), QColor(Qt::white), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QImage picture(60, 40, QImage::Format_ARGB32_Premultiplied);
        picture.fill(c.face);
        QImage mark(picture.size(), QImage::Format_ARGB32_Premultiplied);
        mark.fill(Qt::transparent);
        {
            QPainter p(&mark);
            p.fillRect(QRect(20, 10, 20, 20), c.mark);
        }
        {
            QPainter p(&picture);
            p.drawImage(0, 0, mark);
        }
        assetgen::Asset button;
        button.path = QStringLiteral(":/design/Test/Button.png");
        QList<assetgen::Words> words;
        QList<assetgen::Icon> icons;
        if (c.icon)
            icons.append({QStringLiteral("icon"), mark, picture.rect()});
        else
            words.append({QStringLiteral("words"), QRectF(10, 5, 40, 30), c.mark, 20, mark});
        EXPECT_EQ(!assetgen::wordsProblems(button, picture, words, icons).isEmpty(), c.found);
    }
}

// Rounded pictures never show white corners on a coloured ground: a design picture's corners are
// clear; a file (BMP or JPG) has no clear pixels, so its corners take the ground the manifest
// names for it, or else its own edge colour, so it stands square.
// The packed form the program reads a design picture from loses nothing of what the generator
// drew (the PNG it leaves beside it, made from the same image), and an opaque picture is read
// as one (drawn without blending).
TEST_F(GeneratedArt, DesignPicturesAreReadPixelForPixelAsDrawn)
{
    QStringList problems;
    for (const assetgen::Asset& a : manifest_->assets) {
        if (a.kind != assetgen::Kind::Design)
            continue;
        const QImage drawn = QImage(QStringLiteral(QUILLON_DESIGN_STAGE) + a.path.mid(1))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage read = quillon::DesignPictureImage(QLatin1Char(':') + kResourceRoot + a.resourcePath().mid(1));
        if (read.convertToFormat(QImage::Format_ARGB32_Premultiplied) != drawn)
            problems << a.path + QStringLiteral(": pixels differ");
        if (read.hasAlphaChannel() != drawnHasClearPixels(drawn))
            problems << a.path + (read.hasAlphaChannel() ? QStringLiteral(": opaque but read with alpha")
                                                         : QStringLiteral(": has clear pixels but read as opaque"));
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

TEST_F(GeneratedArt, RoundedPicturesLeaveTheirCornersToTheGround)
{
    QStringList problems;
    for (const assetgen::Asset& a : manifest_->assets) {
        if (!isPicture(a) || assetgen::fillsCorners(a.style))
            continue;
        const QImage image = made(a);
        const QString ground = groundOf(a);
        // A window's own picture has nothing beneath it: it names the ground its corners take.
        if (a.path.endsWith(QLatin1String("/Background.png")) && ground.isEmpty()) {
            problems << QStringLiteral("%1 (%2): a rounded window ground leaves its corners to nothing").arg(a.path, a.source);
            continue;
        }
        for (const QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, 0), QPoint(0, image.height() - 1),
                                    QPoint(image.width() - 1, image.height() - 1)}) {
            const QColor found = image.pixelColor(corner);
            bool right = false;
            if (!ground.isEmpty())
                right = ColourDistance(found, assetgen::family(ground).base) <= 24;
            else if (a.inDesignResource())
                right = found.alpha() <= 64; // an edge may touch the corner pixel
            else
                right = ColourDistance(found, Qt::white) > 24;
            if (!right) {
                problems << QStringLiteral("%1 (%2): corner (%3, %4) is %5")
                                .arg(a.path, a.source).arg(corner.x()).arg(corner.y()).arg(found.name(QColor::HexArgb));
                break;
            }
        }
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

// The dock's tool buttons and their lit pictures: one caption size, large enough to read.
TEST_F(GeneratedArt, DockCaptionsShareOneReadableSize)
{
    QMap<int, QStringList> bySize;
    for (const assetgen::Asset& a : manifest_->assets) {
        const bool dockButton = a.path.startsWith(QLatin1String("ResourceFiles/DockWendle/")) ||
                                a.path.startsWith(QLatin1String(":/design/DockBar/"));
        if (!dockButton || (a.style != QLatin1String("tile") && a.style != QLatin1String("hover")))
            continue;
        QList<assetgen::Words> words;
        assetgen::paint(a, &words);
        for (const assetgen::Words& w : words)
            bySize[w.pixelSize] << w.text;
    }
    ASSERT_FALSE(bySize.isEmpty());
    EXPECT_EQ(bySize.size(), 1) << "captions by size: " << QDebug::toString(bySize).toStdString();
    EXPECT_GE(bySize.firstKey(), 12) << "Class Rosters and Attendance must be readable";
}

} // namespace
} // namespace quillon::test
