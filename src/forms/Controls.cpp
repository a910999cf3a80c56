#include "forms/Controls.h"

#include "forms/Form.h"
#include "forms/ShownPicture.h"

#include <QApplication>
#include <QCache>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTextEdit>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>

#include <stdexcept>
#include <string>

namespace forms {
namespace {

Qt::Alignment qtAlignment(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Left: return Qt::AlignLeft | Qt::AlignTop;
    case Alignment::Right: return Qt::AlignRight | Qt::AlignTop;
    case Alignment::Center: return Qt::AlignHCenter | Qt::AlignTop;
    }
    return Qt::AlignLeft;
}

QSize pictureTwips(const Picture& picture)
{
    const QSize pixels = picture.size();
    return QSize(PixelsToTwips(pixels.width()), PixelsToTwips(pixels.height()));
}

// The toolkit's text edit ends the program on a paste whose payload holds no text (a fresh,
// empty clipboard), and a drop may carry no payload at all: the text boxes take only text.
bool holdsText(const QMimeData* source)
{
    return source && source->hasText() && !source->text().isEmpty();
}

class TextLineEdit : public Hooked<QLineEdit> {
protected:
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        if (holdsText(event->mimeData()))
            QLineEdit::dragEnterEvent(event);
        else
            event->ignore();
    }
    void dragMoveEvent(QDragMoveEvent* event) override
    {
        if (holdsText(event->mimeData()))
            QLineEdit::dragMoveEvent(event);
        else
            event->ignore();
    }
    void dropEvent(QDropEvent* event) override
    {
        if (holdsText(event->mimeData()))
            QLineEdit::dropEvent(event);
        else
            event->ignore();
    }
};

// Paste and drop both come through these two.
class PlainTextEdit : public Hooked<QTextEdit> {
protected:
    bool canInsertFromMimeData(const QMimeData* source) const override
    {
        return holdsText(source) && QTextEdit::canInsertFromMimeData(source);
    }
    void insertFromMimeData(const QMimeData* source) override
    {
        if (holdsText(source))
            QTextEdit::insertFromMimeData(source);
    }
};

} // namespace

LabelStyle WhiteBoldCentred(double points)
{
    return BoldCentred(points, Qt::white);
}

LabelStyle BoldCentred(double points, const QColor& colour)
{
    return LabelStyle{DesignFont(QStringLiteral("Arial"), points, true), colour, Alignment::Center, true};
}

// ---- Field

void Field::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    if (onChange)
        Dispatch(EventSource{nullptr, nullptr, "change"}, onChange);
}

// ---- Label

namespace {

// Reports its resizes, so a caption that fits its box is fitted again when the box changes.
class CaptionLabel : public Hooked<QLabel> {
public:
    std::function<void()> onResize;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        if (onResize)
            onResize();
    }
};

// The places a line may end: where the language allows (after a blank, after a hyphen). Each
// piece keeps its trailing blanks.
QStringList linePiecesOf(const QString& text, QTextBoundaryFinder::BoundaryType type)
{
    QTextBoundaryFinder finder(type, text);
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        pieces.append(text.mid(start, end - start));
        start = end;
    }
    return pieces;
}

// Texts measured as a label's box must hold them: in whole pixels, any part of one counted.
class TextMeasure {
public:
    explicit TextMeasure(const QFont& font) : metrics_(font) {}
    // The width of one line, with the part of its last letter that reaches past the letter's
    // advance (the foot of an "r", the hook of an "f"): the label draws that too. Filling lines
    // and parts asks for the same texts again; each is measured once.
    int width(const QString& line) const
    {
        if (const auto known = widths_.constFind(line); known != widths_.cend())
            return *known;
        qreal width = metrics_.horizontalAdvance(line);
        if (!line.isEmpty() && !line.back().isSurrogate())
            width += std::max<qreal>(0, -metrics_.rightBearing(line.back()));
        return *widths_.insert(line, int(std::ceil(width)));
    }
    // The room the text needs in lines as given, from the box's top left.
    QSize needed(const QString& text, const QSize& box) const
    {
        const QRectF room(QPointF(0, 0), QSizeF(box));
        return metrics_.boundingRect(room, Qt::AlignLeft | Qt::AlignTop, text).toAlignedRect().size();
    }

private:
    QFontMetricsF metrics_;
    mutable QHash<QString, int> widths_;
};

// A word in parts no wider than `width`, each as long as it can be.
QStringList fillParts(const QStringList& letters, const TextMeasure& measure, int width)
{
    QStringList parts;
    QString part;
    for (const QString& letter : letters) {
        if (!part.isEmpty() && measure.width((part + letter).trimmed()) > width) {
            parts.append(part);
            part.clear();
        }
        part += letter;
    }
    parts.append(part);
    return parts;
}

// A word too wide for a line, in as few parts as a line holds, of about even widths: two
// halves read better than a full line and a stub. The narrowest width that keeps that few parts
// is found by halving, as a narrower width never needs fewer parts.
QStringList chopWord(const QString& word, const TextMeasure& measure, int width)
{
    const QStringList letters = linePiecesOf(word, QTextBoundaryFinder::Grapheme);
    QStringList narrowest = fillParts(letters, measure, width);
    const qsizetype fewest = narrowest.size();
    // No width below an even share of the word holds it in that few parts.
    int tooNarrow = measure.width(word.trimmed()) / int(fewest) - 1;
    int enough = width;
    while (enough - tooNarrow > 1) {
        const int even = tooNarrow + (enough - tooNarrow) / 2;
        QStringList parts = fillParts(letters, measure, even);
        if (parts.size() <= fewest) {
            enough = even;
            narrowest = std::move(parts);
        } else {
            tooNarrow = even;
        }
    }
    return narrowest;
}

// A paragraph of a caption with the pieces a line may end after, found once for every size the
// caption is tried at.
struct Paragraph {
    QString line; // the whole paragraph on one line, without the blanks at its ends
    QStringList pieces;
};

// One paragraph in lines no wider than `width`, each as full as it can be. A word wider than a
// line is broken inside when `inWords`; otherwise the paragraph does not fit.
std::optional<QStringList> fillLines(const Paragraph& paragraph, const TextMeasure& measure, int width, bool inWords)
{
    // A paragraph with room on one line is that line: the name that fits, the common case.
    if (measure.width(paragraph.line) <= width)
        return QStringList{paragraph.line};
    QStringList pieces;
    for (const QString& piece : paragraph.pieces) {
        if (measure.width(piece.trimmed()) <= width)
            pieces.append(piece);
        else if (inWords)
            pieces += chopWord(piece, measure, width);
        else
            return std::nullopt;
    }
    QStringList lines;
    QString line;
    for (const QString& piece : pieces) {
        if (!line.isEmpty() && measure.width((line + piece).trimmed()) > width) {
            lines.append(line.trimmed());
            line.clear();
        }
        line += piece;
    }
    lines.append(line.trimmed());
    return lines;
}

// The room a text at one size has in a box: whether it fits, and the factor by which it could
// grow, or must shrink, to just fit.
struct Room {
    bool fits = false;
    double scale = 0;
};

Room roomOf(const QString& text, const TextMeasure& measure, const QSize& box)
{
    const QSize needed = measure.needed(text, box);
    const auto ratio = [](int room, int need) {
        return need > 0 ? double(room) / need : std::numeric_limits<double>::infinity();
    };
    return {needed.width() <= box.width() && needed.height() <= box.height(),
            std::min(ratio(box.width(), needed.width()), ratio(box.height(), needed.height()))};
}

// A caption to show whole in a box: in `font` where it fits, else in the largest smaller size
// down to `smallestPixels`.
struct FitRequest {
    QString caption;
    QFont font;
    int smallestPixels = 0;
    QSize box;
    bool wrap = false;
    bool operator==(const FitRequest&) const = default;
};

size_t qHash(const FitRequest& request, size_t seed = 0)
{
    return qHashMulti(seed, request.caption, request.font, request.smallestPixels, request.box.width(),
                      request.box.height(), int(request.wrap));
}

struct FittedCaption {
    QFont font;
    QString text;
};

// The caption at one size: its lines where they fit, and the most the lines tried could grow
// by (below 1: must shrink by) to just fit.
struct Trial {
    std::optional<QString> fitting;
    double scale = 0;
};

// Tries one caption in one box at one size after another.
class CaptionFitter {
public:
    explicit CaptionFitter(const FitRequest& request) : request_(request), asGiven_(request.caption)
    {
        if (!request.wrap)
            return;
        QStringList lines;
        for (const QString& paragraph : request.caption.split(QLatin1Char('\n'))) {
            paragraphs_.push_back({paragraph.trimmed(), linePiecesOf(paragraph, QTextBoundaryFinder::Line)});
            lines.append(paragraphs_.back().line);
        }
        asGiven_ = lines.join(QLatin1Char('\n'));
    }

    QFont fontAt(int pixels) const
    {
        QFont font = request_.font;
        font.setPixelSize(pixels);
        return font;
    }

    Trial at(int pixels) const
    {
        const TextMeasure measure(fontAt(pixels));
        // Unwrapped, or where each of its own lines fits the width (the common case), the
        // caption shows in its own lines: the room they need settles it.
        const int widest = request_.wrap ? widestOwnLine(measure) : 0;
        if (widest <= request_.box.width()) {
            const Room own = roomOf(asGiven_, measure, request_.box);
            return {own.fits ? std::optional(asGiven_) : std::nullopt, own.scale};
        }
        const double ownScale = double(request_.box.width()) / widest;
        const std::optional<QString> wrapped = lines(measure, false);
        if (!wrapped)
            return {std::nullopt, ownScale};
        const Room room = roomOf(*wrapped, measure, request_.box);
        return {room.fits ? wrapped : std::nullopt, std::max(ownScale, room.scale)};
    }

    // The caption in lines at `pixels`, a word too long for a line broken inside.
    QString broken(int pixels) const { return lines(TextMeasure(fontAt(pixels)), true).value_or(request_.caption); }

private:
    int widestOwnLine(const TextMeasure& measure) const
    {
        int widest = 0;
        for (const Paragraph& paragraph : paragraphs_)
            widest = std::max(widest, measure.width(paragraph.line));
        return widest;
    }

    // The caption in lines for the box's width; without wrapping, its own lines only.
    std::optional<QString> lines(const TextMeasure& measure, bool inWords) const
    {
        if (!request_.wrap)
            return request_.caption;
        QStringList lines;
        for (const Paragraph& paragraph : paragraphs_) {
            const std::optional<QStringList> filled = fillLines(paragraph, measure, request_.box.width(), inWords);
            if (!filled)
                return std::nullopt;
            lines += *filled;
        }
        return lines.join(QLatin1Char('\n'));
    }

    const FitRequest& request_;
    // The caption on its own lines, each without the blanks at its ends.
    QString asGiven_;
    std::vector<Paragraph> paragraphs_;
};

// The largest size from `smallest` to below `tooLarge` at which the caption fits, if any. As a
// caption never needs more room in smaller type, the sizes are searched: first the size `guess`
// and its neighbour across the likely edge, then by halving. The size found fits and the next
// one up does not.
std::optional<FittedCaption> largestFitting(const CaptionFitter& fitter, int smallest, int tooLarge, int guess)
{
    int fits = smallest - 1; // none yet
    std::optional<QString> fitted;
    const auto tryAt = [&](int pixels) {
        if (pixels <= fits || pixels >= tooLarge)
            return;
        if (std::optional<QString> text = fitter.at(pixels).fitting) {
            fits = pixels;
            fitted = std::move(text);
        } else {
            tooLarge = pixels;
        }
    };
    tryAt(guess);
    tryAt(fits == guess ? guess + 1 : guess - 1);
    while (tooLarge - fits > 1)
        tryAt(fits + (tooLarge - fits) / 2);
    if (!fitted)
        return std::nullopt;
    return FittedCaption{fitter.fontAt(fits), *fitted};
}

// The largest size from `largest` down to the smallest at which the caption, in lines where it
// wraps, fits the box; at the smallest size, a word too long for a line is broken inside. Most
// captions fit at their own size, tried first; what the lines needed there points to the size
// to try next.
FittedCaption fitToBox(const FitRequest& request, int largest)
{
    const CaptionFitter fitter(request);
    const int smallest = request.smallestPixels;
    if (largest >= smallest) {
        const Trial first = fitter.at(largest);
        if (first.fitting)
            return {fitter.fontAt(largest), *first.fitting};
        if (largest > smallest) {
            const double scaled = std::clamp(largest * first.scale, double(smallest), double(largest - 1));
            const int guess = int(std::lround(scaled));
            if (std::optional<FittedCaption> fitted = largestFitting(fitter, smallest, largest, guess))
                return *fitted;
        }
    }
    return {fitter.fontAt(smallest), fitter.broken(smallest)};
}

// The fits made so far and the sizes fonts are drawn at: windows fit the same captions in the
// same boxes at every opening, and a label fits again at each change of its caption, font, box
// or scale. The longest unused fits are dropped past a few thousand; everything is forgotten
// when the fonts installed change, or the application that measured them ends.
class FitMemory {
public:
    static FitMemory& instance()
    {
        static FitMemory memory;
        if (memory.application_ != QCoreApplication::instance())
            memory.follow(QCoreApplication::instance());
        return memory;
    }

    FittedCaption fit(const FitRequest& request)
    {
        if (const FittedCaption* known = fits_.object(request))
            return *known;
        auto fitted = std::make_unique<FittedCaption>(fitToBox(request, pixelSizeOf(request.font)));
        FittedCaption result = *fitted;
        fits_.insert(request, fitted.release());
        return result;
    }

    // The pixel size a font is drawn at; finding its face anew each time is slow.
    int pixelSizeOf(const QFont& font)
    {
        if (const int* known = pixels_.object(font))
            return *known;
        const int pixels = QFontInfo(font).pixelSize();
        pixels_.insert(font, new int(pixels));
        return pixels;
    }

private:
    static constexpr int kFitsKept = 4000;
    static constexpr int kFontsKept = 200;

    FitMemory() : fits_(kFitsKept), pixels_(kFontsKept) {}

    void follow(QCoreApplication* application)
    {
        forget();
        application_ = application;
        if (auto* gui = qobject_cast<QGuiApplication*>(application))
            QObject::connect(gui, &QGuiApplication::fontDatabaseChanged, gui, [this] { forget(); });
    }

    void forget()
    {
        fits_.clear();
        pixels_.clear();
    }

    QCache<FitRequest, FittedCaption> fits_;
    QCache<QFont, int> pixels_;
    QPointer<QCoreApplication> application_;
};

// The pixel size of the smallest type a caption shrinks to, at a window's scale.
int smallestPixels(const DrawScale& scale, double points)
{
    return FitMemory::instance().pixelSizeOf(scale.font(DesignFont(QStringLiteral("Arial"), points)));
}

} // namespace

Label::Label() : Control(new CaptionLabel(), true), label_(static_cast<QLabel*>(widget()))
{
    // Captions are names and texts typed by teachers, never markup.
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    label_->setAlignment(qtAlignment(Alignment::Left));
    static_cast<CaptionLabel*>(label_)->onResize = [this] {
        if (smallestPoints_)
            showCaption();
    };
}

QString Label::caption() const
{
    return caption_;
}

void Label::setCaption(const QString& caption)
{
    caption_ = caption;
    showCaption();
    if (autoSize_)
        fitCaption();
}

void Label::showCaption()
{
    // Until its window gives the label a box there is nothing to fit the caption into; the
    // box's resize fits it.
    const QSize box = label_->contentsRect().size();
    if (!smallestPoints_ || autoSize_ || box.isEmpty() || !label_->testAttribute(Qt::WA_Resized)) {
        label_->setText(caption_);
        return;
    }
    const DrawScale scale = drawScale();
    const FittedCaption fitted = FitMemory::instance().fit(
        {caption_, scale.font(font()), smallestPixels(scale, *smallestPoints_), box, wordWrap_});
    label_->setFont(fitted.font);
    label_->setText(fitted.text);
}

void Label::setShrinkToFit(double smallestPoints)
{
    smallestPoints_ = smallestPoints;
    // The lines are the label's own; the toolkit's wrapping would break them again.
    label_->setWordWrap(false);
    setAlignment(alignment_);
    // The size to shrink from stays the design's, whatever size the caption was last shown at.
    Control::setFont(font());
    showCaption();
}

void Label::setFont(const QFont& font)
{
    Control::setFont(font);
    showCaption();
}

void Label::applyScale()
{
    Control::applyScale();
    showCaption();
}

void Label::setAlignment(Alignment alignment)
{
    alignment_ = alignment;
    // A caption sized to its box stands in the middle of the box's height, small or large.
    const Qt::Alignment vertical = smallestPoints_ ? Qt::AlignVCenter : Qt::AlignTop;
    label_->setAlignment((qtAlignment(alignment) & Qt::AlignHorizontal_Mask) | vertical);
}

void Label::setWordWrap(bool wrap)
{
    wordWrap_ = wrap;
    if (!smallestPoints_)
        label_->setWordWrap(wrap);
    showCaption();
}

void Label::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    if (autoSize_)
        fitCaption();
}

void Label::fitCaption()
{
    const QSize size = label_->sizeHint();
    const DrawScale scale = drawScale();
    setNaturalSize(scale.twips(size.width()), scale.twips(size.height()));
}

void Label::setTransparent(bool transparent)
{
    label_->setAutoFillBackground(!transparent);
    label_->setAttribute(Qt::WA_TranslucentBackground, transparent);
}

void Label::setBorder(bool border)
{
    label_->setFrameStyle(border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
}

void Label::setStyle(const LabelStyle& style)
{
    setFont(style.font);
    setForeColor(style.foreColor);
    setAlignment(style.alignment);
    setTransparent(style.transparent);
}

// ---- Image

// A picture is decoded only when the image is first shown: a window's hidden variants, and a
// window made only to read a caption, never decode theirs.
class Image::Surface : public Hooked<ShowsPictureWhenShown<QLabel>> {};

Image::Image() : Control(new Surface(), true), label_(static_cast<Surface*>(widget()))
{
    label_->setScaledContents(false);
    label_->takePicture = [label = label_](const QPixmap& drawn) { label->setPixmap(drawn); };
}

void Image::placeDesigned(Container& parent, const QString& name, int left, int top, int width, int height)
{
    place(parent, name, left, top, width, height);
    setPicture(form()->design(name));
}

void Image::setPicture(const Picture& picture)
{
    // Hover handlers set the same pictures on every move; nothing to repaint then.
    if (picture.sameAs(picture_))
        return;
    picture_ = picture;
    refresh();
}

void Image::clearPicture()
{
    picture_ = Picture{};
    refresh();
}

void Image::setStretch(bool stretch)
{
    stretch_ = stretch;
    refresh();
}

void Image::applyScale()
{
    Control::applyScale();
    refresh();
}

void Image::refresh()
{
    label_->setScaledContents(stretch_);
    // A stretched picture is drawn at the control's size, whatever its own.
    label_->picture.set(picture_, stretch_ ? DrawScale() : drawScale());
    if (picture_.isNull())
        label_->setPixmap(QPixmap());
    else
        label_->pictureChanged();
    if (!stretch_ && !picture_.isNull()) {
        const QSize size = pictureTwips(picture_);
        setNaturalSize(size.width(), size.height());
    }
}

// ---- PictureBox

class PictureBox::Surface : public Hooked<QFrame> {
public:
    Surface() = default;
    ShownPicture picture;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QFrame::paintEvent(event);
        if (!picture.isNull()) {
            QPainter painter(this);
            painter.drawPixmap(0, 0, picture.drawn());
        }
    }
};

PictureBox::PictureBox() : Control(new Surface(), true), surface_(static_cast<Surface*>(widget()))
{
}

void PictureBox::placeDesigned(Container& parent, const QString& name, int left, int top, int width, int height)
{
    place(parent, name, left, top, width, height);
    setPicture(form()->design(name));
}

void PictureBox::setPicture(const Picture& picture)
{
    picture_ = picture;
    surface_->picture.set(picture, drawScale());
    if (autoSize_ && !picture.isNull()) {
        const QSize size = pictureTwips(picture);
        setNaturalSize(size.width(), size.height());
    }
    surface_->update();
}

void PictureBox::applyScale()
{
    Control::applyScale();
    surface_->picture.set(picture_, drawScale());
    surface_->update();
}

void PictureBox::clearPicture()
{
    setPicture(Picture{});
}

void PictureBox::setBorder(bool border)
{
    surface_->setFrameStyle(border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
}

void PictureBox::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    if (autoSize_)
        setPicture(picture_);
}

// ---- CommandButton

class CommandButton::Face : public Hooked<ShowsPictureWhenShown<QPushButton>> {};

CommandButton::CommandButton() : Control(new Face(), false), button_(static_cast<Face*>(widget()))
{
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { fire("click", onClick); });
    button_->takePicture = [button = button_](const QPixmap& drawn) {
        button->setIcon(QIcon(drawn));
        button->setIconSize(drawn.size());
    };
}

QString CommandButton::caption() const
{
    return button_->text();
}

void CommandButton::setCaption(const QString& caption)
{
    button_->setText(caption);
}

void CommandButton::placeDesigned(Container& parent, const QString& name, int left, int top, int width, int height)
{
    place(parent, name, left, top, width, height);
    setPicture(form()->design(name));
}

void CommandButton::setPicture(const Picture& picture)
{
    picture_ = picture;
    button_->picture.set(picture, drawScale());
    button_->pictureChanged();
    button_->setFlat(!picture.isNull());
}

void CommandButton::applyScale()
{
    Control::applyScale();
    setPicture(picture_);
}

// ---- TextBox

TextBox::TextBox() : Control(new TextLineEdit(), false), edit_(static_cast<QLineEdit*>(widget()))
{
    QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this] { fire("change", onChange); });
}

QString TextBox::text() const
{
    return edit_->text();
}

void TextBox::setText(const QString& text)
{
    if (text == edit_->text())
        return;
    edit_->setText(text);
    // A text given to a box nobody is typing in is read from its start, as a name is.
    if (!edit_->hasFocus())
        edit_->setCursorPosition(0);
}

void TextBox::setAlignment(Alignment alignment)
{
    edit_->setAlignment(qtAlignment(alignment) & Qt::AlignHorizontal_Mask);
}

void TextBox::setLocked(bool locked)
{
    edit_->setReadOnly(locked);
}

void TextBox::setMaxLength(int length)
{
    edit_->setMaxLength(length > 0 ? length : 32767);
}

void TextBox::setFocus()
{
    edit_->setFocus();
}

// ---- TextArea

TextArea::TextArea() : Control(new PlainTextEdit(), false), edit_(static_cast<QTextEdit*>(widget()))
{
    edit_->setAcceptRichText(false);
    edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QObject::connect(edit_, &QTextEdit::textChanged, edit_, [this] { fire("change", onChange); });
}

QString TextArea::text() const
{
    // Lines come back with CR LF, as the program's texts hold them.
    QString text = edit_->toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void TextArea::setText(const QString& text)
{
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (plain == edit_->toPlainText())
        return;
    edit_->setPlainText(plain);
    alignAll();
}

void TextArea::setAlignment(Alignment alignment)
{
    alignment_ = alignment;
    alignAll();
}

void TextArea::alignAll()
{
    const QSignalBlocker quiet(edit_);
    QTextCursor cursor(edit_->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(qtAlignment(alignment_) & Qt::AlignHorizontal_Mask);
    cursor.mergeBlockFormat(format);
}

void TextArea::setLocked(bool locked)
{
    edit_->setReadOnly(locked);
}

// ---- CheckBox

CheckBox::CheckBox() : Control(new Hooked<QCheckBox>(), false), box_(static_cast<QCheckBox*>(widget()))
{
    QObject::connect(box_, &QCheckBox::toggled, box_, [this] { fire("click", onClick); });
}

QString CheckBox::caption() const
{
    return box_->text();
}

void CheckBox::setCaption(const QString& caption)
{
    box_->setText(caption);
}

int CheckBox::value() const
{
    return box_->isChecked() ? 1 : 0;
}

void CheckBox::setValue(int value)
{
    box_->setChecked(value != 0);
}

// ---- ListBox

namespace {

// Reports the resizes of its viewport, which a vertical scroll bar coming or going narrows or widens.
class ItemList : public Hooked<QListWidget> {
public:
    std::function<void()> onViewportResize;

protected:
    bool viewportEvent(QEvent* event) override
    {
        const bool used = QListWidget::viewportEvent(event);
        if (event->type() == QEvent::Resize && onViewportResize)
            onViewportResize();
        return used;
    }
};

} // namespace

ListBox::ListBox() : Control(new ItemList(), false), list_(static_cast<QListWidget*>(widget()))
{
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    static_cast<ItemList*>(list_)->onViewportResize = [this] { fitItems(); };
    // Click is raised when the selection changes (by code or by hand) and when the selected
    // item is clicked again.
    QObject::connect(list_, &QListWidget::currentRowChanged, list_, [this](int row) {
        rowChangedInClick_ = true;
        if (row >= 0)
            fire("click", onClick);
    });
    QObject::connect(list_, &QListWidget::itemPressed, list_, [this] { rowChangedInClick_ = false; });
    QObject::connect(list_, &QListWidget::itemClicked, list_, [this] {
        if (!rowChangedInClick_)
            fire("click", onClick);
        rowChangedInClick_ = false;
    });
    QObject::connect(list_, &QListWidget::itemDoubleClicked, list_, [this] { fire("double click", onDblClick); });
}

void ListBox::addItem(const QString& item)
{
    list_->addItem(item);
    if (sorted_)
        list_->sortItems();
    fitItems();
}

void ListBox::addItem(const QString& item, int index)
{
    list_->insertItem(index, item);
    fitItems();
}

void ListBox::removeItem(int index)
{
    if (index >= 0 && index < list_->count())
        delete list_->takeItem(index);
}

void ListBox::clear()
{
    list_->clear();
}

int ListBox::listCount() const
{
    return list_->count();
}

QString ListBox::list(int index) const
{
    const QListWidgetItem* item = list_->item(index);
    return item ? item->text() : QString();
}

void ListBox::setList(int index, const QString& text)
{
    if (QListWidgetItem* item = list_->item(index))
        item->setText(text);
    fitItems();
}

QStringList ListBox::items() const
{
    QStringList result;
    for (int i = 0; i < list_->count(); ++i)
        result << list_->item(i)->text();
    return result;
}

int ListBox::listIndex() const
{
    return list_->currentRow();
}

void ListBox::setListIndex(int index)
{
    list_->setCurrentRow(index);
}

QString ListBox::text() const
{
    return list(listIndex());
}

void ListBox::setSorted(bool sorted)
{
    sorted_ = sorted;
    if (sorted_)
        list_->sortItems();
}

void ListBox::setShrinkToFit(double smallestPoints)
{
    smallestPoints_ = smallestPoints;
    // A line wider than the list is cut at its edge rather than scrolled under a bar that
    // would cover a one-line list.
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fitItems();
}

void ListBox::applyScale()
{
    Control::applyScale();
    fitItems();
}

void ListBox::fitItems()
{
    if (!smallestPoints_)
        return;
    const DrawScale scale = drawScale();
    const QFont largest = scale.font(font());
    const int smallest = smallestPixels(scale, *smallestPoints_);
    // The room of an item's text: the viewport less the margins the toolkit leaves either side.
    const int margin = list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1;
    const QSize room(list_->viewport()->width() - 2 * margin, QWIDGETSIZE_MAX);
    for (int i = 0; i < list_->count(); ++i) {
        QListWidgetItem* item = list_->item(i);
        item->setFont(FitMemory::instance().fit({item->text(), largest, smallest, room, false}).font);
    }
}

// ---- ComboBox

ComboBox::ComboBox() : Control(new Hooked<QComboBox>(), false), combo_(static_cast<QComboBox*>(widget()))
{
    combo_->setEditable(true);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(combo_, &QComboBox::activated, combo_, [this] { fire("click", onClick); });
    QObject::connect(combo_, &QComboBox::editTextChanged, combo_, [this] { fire("change", onChange); });
}

void ComboBox::addItem(const QString& item)
{
    const QString keep = combo_->currentText();
    combo_->addItem(item);
    if (combo_->isEditable())
        combo_->setEditText(keep);
}

void ComboBox::clear()
{
    const QString keep = combo_->currentText();
    combo_->clear();
    if (combo_->isEditable())
        combo_->setEditText(keep);
}

int ComboBox::listCount() const
{
    return combo_->count();
}

QString ComboBox::list(int index) const
{
    return combo_->itemText(index);
}

int ComboBox::listIndex() const
{
    return combo_->currentIndex();
}

void ComboBox::setListIndex(int index)
{
    combo_->setCurrentIndex(index);
}

void ComboBox::setDropDownList(bool listOnly)
{
    combo_->setEditable(!listOnly);
}

QString ComboBox::text() const
{
    return combo_->currentText();
}

void ComboBox::setText(const QString& text)
{
    if (combo_->isEditable())
        combo_->setEditText(text);
    else
        combo_->setCurrentIndex(combo_->findText(text));
}

// ---- ListView

ListView::ListView() : Control(new Hooked<QTreeWidget>(), false), view_(static_cast<QTreeWidget*>(widget()))
{
    view_->setRootIsDecorated(false);
    view_->setColumnCount(0);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Every column keeps the width it is given, the last one too.
    view_->header()->setStretchLastSection(false);
    // White words on a deep blue: the selected row stays as readable as the others.
    QPalette palette = view_->palette();
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(0x0A, 0x24, 0x6A));
    palette.setColor(QPalette::Active, QPalette::HighlightedText, Qt::white);
    view_->setPalette(palette);
}

void ListView::addColumn(const QString& header, int widthTwips)
{
    const int column = view_->columnCount();
    view_->setColumnCount(column + 1);
    view_->headerItem()->setText(column, header);
    columnTwips_.push_back(widthTwips);
    drawColumnWidth(column);
}

int ListView::columnCount() const
{
    return view_->columnCount();
}

void ListView::clearColumns()
{
    view_->clear();
    view_->setColumnCount(0);
    columnTwips_.clear();
}

void ListView::applyScale()
{
    Control::applyScale();
    for (int column = 0; column < static_cast<int>(columnTwips_.size()); ++column)
        drawColumnWidth(column);
}

// Rounded at the column's edges rather than its width, so columns that fit the list in twips
// fit it in pixels too.
void ListView::drawColumnWidth(int column)
{
    const auto first = columnTwips_.begin();
    const int start = std::accumulate(first, first + column, 0);
    const int end = start + columnTwips_[static_cast<std::size_t>(column)];
    view_->setColumnWidth(column, drawScale().pixels(end) - drawScale().pixels(start));
}

int ListView::addRow(const QStringList& cells)
{
    auto* item = new QTreeWidgetItem(view_, cells);
    return view_->indexOfTopLevelItem(item);
}

void ListView::clearRows()
{
    view_->clear();
}

int ListView::rowCount() const
{
    return view_->topLevelItemCount();
}

QString ListView::cell(int row, int column) const
{
    const QTreeWidgetItem* item = view_->topLevelItem(row);
    return item ? item->text(column) : QString();
}

void ListView::setCell(int row, int column, const QString& text)
{
    QTreeWidgetItem* item = view_->topLevelItem(row);
    if (item == nullptr || column < 0 || column >= view_->columnCount())
        throw std::out_of_range("list view cell " + std::to_string(row) + ", " + std::to_string(column));
    item->setText(column, text);
}

QString ListView::header(int column) const
{
    return view_->headerItem()->text(column);
}

int ListView::columnWidth(int column) const
{
    return columnTwips_.at(static_cast<std::size_t>(column));
}

void ListView::setFlat(bool flat)
{
    view_->setFrameShape(flat ? QFrame::Box : QFrame::StyledPanel);
    view_->setFrameShadow(flat ? QFrame::Plain : QFrame::Sunken);
}

void ListView::setSelectionAlwaysShown(bool shown)
{
    QPalette palette = view_->palette();
    const QPalette standard = QApplication::palette(view_);
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role,
                         shown ? palette.color(QPalette::Active, role) : standard.color(QPalette::Inactive, role));
    view_->setPalette(palette);
}

void ListView::setGridLines(bool on)
{
    // One line right of and below each cell, so neighbouring cells share it. A styled item is
    // drawn by the style sheet alone, so the selected row takes the list's highlight there too:
    // otherwise its words are drawn in the highlight's text colour on a plain ground.
    const QPalette& palette = view_->palette();
    view_->setStyleSheet(on ? QStringLiteral("QTreeWidget::item { border-right: 1px solid #c0c0c0; "
                                             "border-bottom: 1px solid #c0c0c0; }"
                                             "QTreeWidget::item:selected { background: %1; color: %2; }")
                                  .arg(palette.color(QPalette::Active, QPalette::Highlight).name(),
                                       palette.color(QPalette::Active, QPalette::HighlightedText).name())
                            : QString());
}

// ---- Timer

Timer::Timer()
{
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
        // A timer with nothing to do keeps its Enabled flag but stops waking the program.
        if (!onTimer) {
            timer_.stop();
            return;
        }
        Dispatch(EventSource{form_, &name_, "timer"}, onTimer);
    });
}

void Timer::place(Container& parent, const QString& name, int intervalMs, bool enabled)
{
    name_ = name;
    form_ = parent.form();
    interval_ = intervalMs;
    enabled_ = enabled;
    apply();
}

void Timer::setInterval(int ms)
{
    interval_ = ms;
    apply();
}

void Timer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    apply();
}

void Timer::apply()
{
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

} // namespace forms
