// The controls keep their design properties and raise change and click events the way the
// windows rely on.
#include "support/TestProgram.h"

#include "forms/Toolkit.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QGuiApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace quillon::test {
namespace {

// Exercises the form controls on a small window, Sheet, that holds one of each kind under test and
// counts the change and click events it receives. Tests fetch the sheet, set properties from code
// or send real Qt events, then compare the control's own state with what its widget shows. Sizes
// are given in twips, 15 to a pixel, while drawing and fonts are checked in pixels. The caption
// tests measure text themselves with Qt's font metrics, so that the fitting is checked against a
// separate reckoning.
class Sheet : public forms::Form {
public:
    Sheet() : Form(QStringLiteral("Sheet"))
    {
        setClientSize(6000, 6000);
        Name.place(*this, QStringLiteral("Name"), 100, 100, 2000, 300);
        // Placed without a size, because an unstretched image takes the size of its picture.
        Avatar.place(*this, QStringLiteral("Avatar"), 100, 500);
        Stretched.place(*this, QStringLiteral("Stretched"), 2000, 500, 1500, 1500);
        Stretched.setStretch(true);
        Names.place(*this, QStringLiteral("Names"), 3000, 3000, 2000, 2000);
        Notes.place(*this, QStringLiteral("Notes"), 100, 4000, 2500, 1500);
        // This box is 128 by 27 pixels (1920 / 15 and 405 / 15); the line breaks expected in the
        // caption test depend on it.
        Caption.place(*this, QStringLiteral("Caption"), 3000, 100, 1920, 405);
        Caption.setStyle(forms::WhiteBoldCentred(12));
        Caption.setShrinkToFit();
        Name.onChange = [this] { ++nameChanges; };
        Names.onClick = [this] { ++listClicks; };
    }
    forms::TextBox Name;
    forms::Image Avatar;
    forms::Image Stretched;
    forms::ListBox Names;
    forms::TextArea Notes;
    forms::Label Caption;
    int nameChanges = 0, listClicks = 0;
};

class Controls : public ProgramFixture {};

// One solid colour lets any pixel tell whether the picture covers it. The path is only a label; no
// file is read.
Picture pictureOf(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::red);
    return Picture{pixmap, QStringLiteral("\\Test\\Red.bmp")};
}

TEST_F(Controls, AnImageTakesItsPicturesSizeUnlessStretched)
{
    Sheet& sheet = forms::the<Sheet>();
    sheet.Avatar.setPicture(pictureOf(70, 60));
    // 70 pixels times 15 twips is 1050, and 60 times 15 is 900.
    EXPECT_EQ(sheet.Avatar.width(), 1050);
    EXPECT_EQ(sheet.Avatar.height(), 900);
    EXPECT_EQ(sheet.Avatar.picture().path, "\\Test\\Red.bmp") << "the path of the picture shown is kept";
    sheet.Stretched.setPicture(pictureOf(70, 60));
    EXPECT_EQ(sheet.Stretched.width(), 1500);
    // The box stays at 1500 twips, which is 100 pixels, whatever the picture's size.
    EXPECT_EQ(sheet.Stretched.widget()->rect().size(), QSize(100, 100));

    // Drawn over the whole of its box, each corner the picture's.
    sheet.Show();
    const QImage drawn = sheet.widget()->grab().toImage();
    for (const forms::Image* image : {&sheet.Avatar, &sheet.Stretched}) {
        const QRect box = image->widget()->geometry();
        for (const QPoint corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
            EXPECT_EQ(drawn.pixelColor(corner), QColor(Qt::red)) << image->name().toStdString();
        // QRect's bottomRight is the last pixel inside the box, so one step down and right is the
        // first pixel outside it.
        EXPECT_NE(drawn.pixelColor(box.bottomRight() + QPoint(1, 1)), QColor(Qt::red)) << "and nothing past it";
    }
}

// A title in large letters, drawn over the window's colour.
class Poster : public forms::Form {
public:
    Poster() : Form(QStringLiteral("Poster"))
    {
        setClientSize(11000, 2400);
        SetWindowColour(*this, QColor(40, 60, 90));
        Title.place(*this, QStringLiteral("Title"), 300, 300, 10500, 1800);
        Title.setStyle(forms::WhiteBoldCentred(60));
        Title.setCaption(QStringLiteral("Ticket Draw Winner"));
    }
    forms::Label Title;
};

// Draws the same text in the same font with a plain QPainter and demands that the label's pixels
// match exactly.
TEST_F(Controls, ATitleInLargeLettersIsDrawnAsTheToolkitDrawsIt)
{
    Poster& poster = forms::the<Poster>();
    poster.Show();
    const QRect box = poster.Title.widget()->geometry();
    // These two checks keep the test to its subject: if the title were shown small or in a narrow
    // box, a match would say nothing about large letters.
    ASSERT_GT(QFontInfo(poster.Title.shownFont()).pixelSize(), 64);
    ASSERT_GT(box.width(), 400);

    QImage expected(box.size(), QImage::Format_RGB32);
    // The background must be the poster's own colour, because the smoothed edges of the letters
    // blend into it.
    expected.fill(QColor(40, 60, 90));
    QPainter painter(&expected);
    painter.setFont(poster.Title.shownFont());
    painter.setPen(Qt::white);
    painter.drawText(QRect(QPoint(0, 0), box.size()),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextForceLeftToRight, poster.Title.shownText());
    painter.end();
    // QImage counts a difference in format as a difference in image, so both sides are brought to
    // RGB32 first.
    EXPECT_EQ(poster.widget()->grab(box).toImage().convertToFormat(QImage::Format_RGB32), expected);
}

TEST_F(Controls, ATimerWithNothingToDoStaysEnabledButStopsWakingTheProgram)
{
    // Two timers differ only in having a handler: without one, a timer reports itself enabled but
    // does not tick.
    Sheet& sheet = forms::the<Sheet>();
    forms::Timer idle, busy;
    idle.place(sheet, QStringLiteral("Idle"), 5, true);
    busy.place(sheet, QStringLiteral("Busy"), 5, true);
    int ticks = 0;
    busy.onTimer = [&] { ++ticks; };
    QTest::qWait(50);
    EXPECT_TRUE(idle.enabled());
    EXPECT_FALSE(idle.ticking());
    EXPECT_TRUE(busy.ticking());
    // The wait is long against the interval, yet only two ticks are asked for, so a slow machine
    // passes too.
    EXPECT_GT(ticks, 1);
    idle.onTimer = [&] { ++ticks; };
    // The flag is already true here, so setting it again has to look at the handler afresh and not
    // return early as unchanged.
    idle.setEnabled(true);
    EXPECT_TRUE(idle.ticking()) << "enabled again with a handler, it ticks";
}

TEST_F(Controls, ChangeAndClickEventsFireForChangesMadeByCode)
{
    Sheet& sheet = forms::the<Sheet>();
    sheet.Name.setText(QStringLiteral("Ann"));
    sheet.Name.setText(QStringLiteral("Ann"));
    EXPECT_EQ(sheet.nameChanges, 1) << "setting the same text is no change";

    sheet.Names.addItem(QStringLiteral("Bea"));
    sheet.Names.addItem(QStringLiteral("Al"));
    sheet.Names.setListIndex(1);
    // Adding the two items raised no click; choosing one from code raised exactly one.
    EXPECT_EQ(sheet.listClicks, 1);
    EXPECT_EQ(sheet.Names.text(), "Al");
    sheet.Names.removeItem(0);
    EXPECT_EQ(sheet.Names.items(), QStringList{QStringLiteral("Al")});
}

TEST_F(Controls, ACaptionShrinksToShowWholeAndGrowsBackWhenThereIsRoom)
{
    Sheet& sheet = forms::the<Sheet>();
    sheet.Show();
    forms::Label& caption = sheet.Caption;
    const auto shownText = [&] { return caption.shownText(); };
    const auto shownPixels = [&] { return QFontInfo(caption.shownFont()).pixelSize(); };
    // Must name the same font as the style given to Caption in Sheet, since it is the size the
    // caption starts from and grows back to.
    const int designPixels = QFontInfo(forms::DesignFont(QStringLiteral("Arial"), 12, true)).pixelSize();

    caption.setCaption(QStringLiteral("Ann Li"));
    EXPECT_EQ(shownPixels(), designPixels);
    EXPECT_EQ(shownText(), QStringLiteral("Ann Li"));

    // Lines end after a blank or a hyphen; the caption stays as it was given.
    caption.setCaption(QStringLiteral("Anne-Sophie Beauregard"));
    EXPECT_TRUE(ShowsWhole(caption));
    EXPECT_LT(shownPixels(), designPixels);
    // The blank at the break is replaced by the line end, and the hyphen in the first name is left
    // unbroken because the line fits.
    EXPECT_EQ(shownText(), QStringLiteral("Anne-Sophie\nBeauregard"));
    EXPECT_EQ(caption.caption(), QStringLiteral("Anne-Sophie Beauregard"));

    // A word no line can hold at the smallest size is broken inside.
    caption.setCaption(QStringLiteral("Venkataramanasubramaniyan"));
    EXPECT_TRUE(ShowsWhole(caption));
    // One line end means the single word was split into two lines, with no letter lost, as
    // ShowsWhole has just checked.
    EXPECT_EQ(shownText().count(QLatin1Char('\n')), 1);

    // Words that take more lines than the box holds at the smallest size are not broken inside:
    // the caption is cut at its end, an ellipsis showing where.
    caption.setCaption(QStringLiteral("Maximilian Bartholomew-Richardson"));
    EXPECT_TRUE(ShowsAsANameMust(caption));
    EXPECT_EQ(shownText(), QStringLiteral("Maximilian\nBartholomew-Richard\u2026"));

    // Goes back to a caption that shrinks, so that the wider box below is what brings the design
    // size back.
    caption.setCaption(QStringLiteral("Anne-Sophie Beauregard"));
    // Widening alone must fit the caption again; no new caption is given after it.
    caption.setWidth(4000);
    EXPECT_EQ(shownPixels(), designPixels);
    EXPECT_EQ(shownText(), QStringLiteral("Anne-Sophie Beauregard"));
}

// Whether the words, on one line or broken at any of their blanks, fit the box in `font`.
bool anyLinesFit(const QStringList& words, const QFont& font, const QSize& box)
{
    const QFontMetrics metrics(font);
    // Each bit of the number stands for one blank, set when the line breaks there. Three words
    // give four layouts: 0 is one line, 1 breaks after the first word, 2 after the second, 3 after
    // both. The list must hold at least one word.
    for (int breaks = 0; breaks < 1 << (words.size() - 1); ++breaks) {
        QString text = words.first();
        for (int i = 1; i < words.size(); ++i)
            text += QLatin1Char(breaks & (1 << (i - 1)) ? '\n' : ' ') + words[i];
        // No wrapping flag is passed, so lines end only at the line ends put in above, and a line
        // that is too long shows as a width beyond the box.
        const QRect needed = metrics.boundingRect(QRect(QPoint(0, 0), box), Qt::AlignLeft | Qt::AlignTop, text);
        if (needed.width() <= box.width() && needed.height() <= box.height())
            return true;
    }
    return false;
}

// One caption with the type size and box it is to be fitted in; the sizes in points may be
// fractions.
struct ShrinkCase {
    const char* caption;
    double points;
    int width, height; // twips
};

// Captions that must shrink, in boxes where a size above the one shown fits only when a line is
// measured with the foot of its last letter, or only on two lines.
const ShrinkCase kShrinkCases[] = {
    {"Student Number 12", 12.75, 1980, 600},
    {"Maximilian Oberholzer", 48, 3045, 1080},
    {"Chicken nuggets with fries and a salad", 23.25, 3090, 720},
};

// Runs once for each ShrinkCase, with a fresh fixture each time.
class ShrinkToFit : public ProgramFixture, public testing::WithParamInterface<ShrinkCase> {};

TEST_P(ShrinkToFit, ACaptionShowsInTheLargestSizeItFitsAt)
{
    Sheet& sheet = forms::the<Sheet>();
    forms::Label label;
    label.place(sheet, QStringLiteral("Probe"), 100, 600, GetParam().width, GetParam().height);
    label.setStyle(forms::WhiteBoldCentred(GetParam().points));
    label.setShrinkToFit();
    label.setCaption(QString::fromUtf8(GetParam().caption));
    // Stops here if the caption is not whole, because the size of a cut caption proves nothing
    // about the largest fit.
    ASSERT_TRUE(ShowsWhole(label));
    QFont larger = label.shownFont();
    // One pixel more is the nearest size the fit could have missed. QFontInfo gives the size
    // actually in use, in pixels.
    larger.setPixelSize(QFontInfo(larger).pixelSize() + 1);
    // Only breaks at blanks are tried, so a larger size that would fit by breaking at a hyphen is
    // not reported.
    EXPECT_FALSE(anyLinesFit(label.caption().split(QLatin1Char(' ')), larger, label.widget()->rect().size()))
        << "fits at " << larger.pixelSize() << " px too";
}

// The caption names each case, so a failure shows which text did not fit.
INSTANTIATE_TEST_SUITE_P(Captions, ShrinkToFit, testing::ValuesIn(kShrinkCases), NameFrom(&ShrinkCase::caption));

// Names fit in the largest size that holds them on one line or in two, whatever their weight
// and size.
TEST_F(Controls, NamesFitInTheLargestSizeThatHoldsThem)
{
    const QStringList names = {QStringLiteral("Olivia"), QStringLiteral("Anne-Sophie Beauregard"),
                               QStringLiteral("Maximilian Oberholzer"), QStringLiteral("Li Na"), QStringLiteral("Chloé")};
    Sheet& sheet = forms::the<Sheet>();
    int shrunk = 0;
    for (const bool bold : {true, false}) {
        for (const double points : {9.75, 12.0, 14.25}) {
            // With two weights, three sizes, five boxes and five names, 150 labels are tried. The
            // 300 twip boxes are 20 pixels high and the 700 twip ones 46, with room for a second
            // line.
            for (const auto& [width, height] : {std::pair{2300, 300}, {2800, 300}, {3600, 300}, {1500, 700}, {2000, 700}}) {
                for (const QString& name : names) {
                    forms::Label label;
                    label.place(sheet, QStringLiteral("Probe"), 100, 600, width, height);
                    label.setFont(forms::DesignFont(QStringLiteral("Arial"), points, bold));
                    label.setShrinkToFit();
                    label.setCaption(name);
                    ASSERT_TRUE(ShowsWhole(label)) << qPrintable(name);
                    const QFont shown = label.shownFont();
                    // A name shown at its design size has nothing larger to try.
                    if (shown.pixelSize() == label.font().pixelSize())
                        continue;
                    ++shrunk;
                    QFont larger = shown;
                    larger.setPixelSize(shown.pixelSize() + 1);
                    EXPECT_FALSE(anyLinesFit(name.split(QLatin1Char(' ')), larger, label.widget()->rect().size()))
                        << qPrintable(name) << " fits at " << larger.pixelSize() << " px too";
                }
            }
        }
    }
    // Guards against a pass in which every name was skipped above and no fit was really tested.
    EXPECT_GT(shrunk, 10) << "names that must shrink";

    // A box as wide as a name's advance, short of the foot of its last letter, does not hold
    // it at that size.
    int edges = 0;
    for (const bool bold : {true, false}) {
        for (int pixels = 13; pixels <= 19; ++pixels) {
            QFont font = forms::DesignFont(QStringLiteral("Arial"), 12, bold);
            font.setPixelSize(pixels);
            const QFontMetricsF metrics(font);
            for (const QString& name : names) {
                const qreal advance = metrics.horizontalAdvance(name);
                // A negative right bearing means the last letter reaches past its advance; the
                // foot is that overhang, and 0 when there is none.
                const qreal foot = std::max<qreal>(0, -metrics.rightBearing(name.back()));
                // Only a foot that needs another whole pixel matters. An advance of 80.4 with a
                // foot of 0.3 stays at 81 and is skipped; 80.8 with 0.4 goes from 81 to 82 and is
                // tested.
                if (std::ceil(advance + foot) == std::ceil(advance))
                    continue;
                ++edges;
                forms::Label label;
                // The box is exactly the rounded advance wide, turned into twips: 81 pixels become
                // 1215. At 22 pixels high it has no room for two lines at the sizes tried.
                label.place(sheet, QStringLiteral("Probe"), 100, 600, int(std::ceil(advance)) * 15, 330);
                label.setFont(font);
                label.setShrinkToFit();
                label.setCaption(name);
                EXPECT_LT(label.shownFont().pixelSize(), pixels) << qPrintable(name) << " at " << pixels << " px";
            }
        }
    }
    // Fails if the fonts at hand gave no such letter, since the loop would then have checked
    // nothing.
    EXPECT_GT(edges, 0) << "names whose last letter reaches past its advance";
}

// What one label's fit found is never shown by another of a different box or type.
TEST_F(Controls, ACaptionIsFittedToEachBoxAndTypeItIsShownIn)
{
    Sheet& sheet = forms::the<Sheet>();
    const QString name = QStringLiteral("Anne-Sophie Beauregard");
    struct Place {
        int width;
        double points;
        bool shrinks;
    };
    // The same name in boxes of 300 and 160 pixels and at two sizes, so only box and type can make
    // the difference. The last place repeats the second after other fits have come between, and
    // must shrink again.
    const Place places[] = {{4500, 12, false}, {2400, 12, true}, {2400, 9, false}, {4500, 9, false}, {2400, 12, true}};
    // Every label stays alive to the end, so all five stand on the sheet together.
    std::vector<std::unique_ptr<forms::Label>> labels;
    for (const Place& place : places) {
        auto& label = *labels.emplace_back(std::make_unique<forms::Label>());
        // The new label is already counted, so the tops run 600, 1200 and on to 3000, and no two
        // labels overlap.
        const int top = 600 * int(labels.size());
        label.place(sheet, QStringLiteral("Name%1").arg(labels.size()), 100, top, place.width, 405);
        label.setStyle(forms::WhiteBoldCentred(place.points));
        label.setShrinkToFit();
        label.setCaption(name);
        const int designPixels = QFontInfo(forms::DesignFont(QStringLiteral("Arial"), place.points, true)).pixelSize();
        const int shownPixels = QFontInfo(label.shownFont()).pixelSize();
        EXPECT_TRUE(ShowsWhole(label)) << place.width << " twips, " << place.points << " points";
        EXPECT_EQ(shownPixels < designPixels, place.shrinks)
            << place.width << " twips, " << place.points << " points: " << shownPixels << " px";
    }
}

// Tells a control's own flag from what is on screen: hiding the window leaves the flags as they
// were, and showing it does not bring back a control that was hidden.
TEST_F(Controls, VisibilityIsTheControlsOwnFlag)
{
    Sheet& sheet = forms::the<Sheet>();
    sheet.Name.setVisible(false);
    sheet.Show();
    EXPECT_FALSE(sheet.Name.widget()->isVisible());
    EXPECT_TRUE(sheet.Avatar.showing());
    sheet.Hide();
    EXPECT_TRUE(sheet.Avatar.visible());
    EXPECT_FALSE(sheet.Name.visible());
}

// Where a drop lands: a text area takes drops on its viewport.
QWidget* dropTarget(const forms::Control& box)
{
    // The cast gives null for a widget that does not scroll, and the widget itself is then the
    // target.
    auto* scrolled = qobject_cast<QAbstractScrollArea*>(box.widget());
    return scrolled ? scrolled->viewport() : box.widget();
}

// Sends the enter, move and drop events a real drag would bring, in that order and straight to the
// target, so all are handled before it returns. The payload may be null and stays the caller's.
void drop(QWidget* target, const QMimeData* payload)
{
    const QPointF at(10, 10);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, payload, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, payload, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent dropped(at, Qt::CopyAction, payload, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
}

// Ctrl+V on a clipboard that is empty or holds no text, and drops with no payload or no text:
// each leaves the box as it was and the program running.
TEST_F(Controls, PasteOrDropWithoutTextChangesNothing)
{
    Sheet& sheet = forms::the<Sheet>();
    sheet.Show();
    sheet.Name.setText(QStringLiteral("Ann"));
    sheet.Notes.setText(QStringLiteral("Line"));
    QMimeData noText;
    // The length is given because the first byte is zero, where a plain C string would end.
    noText.setData(QStringLiteral("application/octet-stream"), QByteArray("\0\1", 2));
    QMimeData emptyText;
    // Unlike noText, this payload is given text, but the text is empty.
    emptyText.setText(QString());

    for (forms::Control* box : std::initializer_list<forms::Control*>{&sheet.Notes, &sheet.Name}) {
        SCOPED_TRACE(box->name().toStdString());
        box->widget()->setFocus();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(box->widget(), Qt::Key_V, Qt::ControlModifier);
        // The clipboard takes ownership of the data, so it is made with new and not deleted here;
        // the payloads for drop stay on the stack.
        QGuiApplication::clipboard()->setMimeData(new QMimeData);
        QTest::keyClick(box->widget(), Qt::Key_V, Qt::ControlModifier);
        drop(dropTarget(*box), nullptr);
        drop(dropTarget(*box), &noText);
        drop(dropTarget(*box), &emptyText);
    }
    EXPECT_EQ(sheet.Name.text(), "Ann");
    EXPECT_EQ(sheet.Notes.text(), "Line");
    // The one change is from setting Ann at the start; no paste or drop added another.
    EXPECT_EQ(sheet.nameChanges, 1);
    EXPECT_TRUE(failures.empty());
}

// The counterpart of the test above: ignoring empty pastes must not stop real ones.
TEST_F(Controls, PasteOfTextStillReachesBothTextBoxes)
{
    Sheet& sheet = forms::the<Sheet>();
    sheet.Show();
    // The comma, quotes and accented letter must all arrive unchanged.
    const QString pasted = QStringLiteral("Smith, \"Jo\" Chloé");
    QGuiApplication::clipboard()->setText(pasted);
    for (forms::Control* box : std::initializer_list<forms::Control*>{&sheet.Name, &sheet.Notes}) {
        box->widget()->setFocus();
        QTest::keyClick(box->widget(), Qt::Key_V, Qt::ControlModifier);
    }
    EXPECT_EQ(sheet.Name.text(), pasted);
    EXPECT_EQ(sheet.Notes.text(), pasted);
}

} // namespace
} // namespace quillon::test
