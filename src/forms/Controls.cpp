// The controls that show a caption or a picture, and the timer.
#include "forms/Controls.h"

#include "forms/CaptionFit.h"
#include "forms/Form.h"
#include "forms/ShownPicture.h"

#include <QLabel>

namespace forms {

// The vertical part is the top here; Label::align keeps just the horizontal part and picks the
// vertical one itself.
Qt::Alignment QtAlignment(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Left: return Qt::AlignLeft | Qt::AlignTop;
    case Alignment::Center: return Qt::AlignHCenter | Qt::AlignTop;
    }
    return Qt::AlignLeft;
}

namespace {

QSize pictureTwips(const Picture& picture)
{
    const QSize pixels = picture.size();
    return QSize(PixelsToTwips(pixels.width()), PixelsToTwips(pixels.height()));
}

void tellNameChanged(QWidget* widget)
{
    // With no assistive client listening, no event is built, which keeps picture changes made on
    // mouse moves cheap.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace

LabelStyle WhiteBoldCentred(double points)
{
    return BoldCentred(points, Qt::white);
}

LabelStyle BoldCentred(double points, const QColor& colour)
{
    return LabelStyle{DesignFont(QStringLiteral("Arial"), points, true), colour, Alignment::Center};
}

// ---- Field

void Field::setText(const QString& text)
{
    // Setting the text it already holds raises nothing, so a handler that writes the same value
    // back does not call itself again.
    if (text == text_)
        return;
    text_ = text;
    // A field has no window or name to give. With a null form, stepOf leaves the window empty, and
    // a failure in the handler is told in the neutral words.
    if (onChange)
        Dispatch(EventSource{nullptr, nullptr, "change"}, onChange);
}

// ---- Label

Label::Label() : Control(new Hooked<QLabel>(), Clicks::Own, Layer::Lightweight), label_(static_cast<QLabel*>(widget()))
{
    // A caption holding markup, such as a typed <b>, shows as those characters and is not read as
    // formatting.
    label_->setTextFormat(Qt::PlainText);
    align();
}

QString Label::caption() const { return caption_; }

void Label::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    showCaption();
}

// Each change that can alter the fit comes through here. A plain label takes its text at once. A
// fitted one only drops its old fit while hidden, and handleWidgetEvent fits it when it is shown,
// so hidden labels cost no measuring.
void Label::showCaption()
{
    fitted_.reset();
    if (!smallestPoints_)
        label_->setText(caption_);
    else if (label_->isVisible())
        showFitted();
}

void Label::showFitted()
{
    const FittedCaption& caption = fitted();
    label_->setFont(caption.font);
    label_->setText(caption.text);
}

bool Label::handleWidgetEvent(QEvent* event)
{
    if (smallestPoints_ && event->type() == QEvent::Show)
        showFitted();
    return Control::handleWidgetEvent(event);
}

// Only a fitted caption depends on the box's size here; the toolkit lays out a plain one itself.
void Label::resized()
{
    if (smallestPoints_)
        showCaption();
}

// Works out the fit once and keeps it until showCaption resets it, so the text, font and rectangle
// asked for between changes all come from one result.
const FittedCaption& Label::fitted() const
{
    if (!fitted_) {
        const QWidget* box = label_->parentWidget();
        // The label's own font is the last resort, because showFitted overwrites it with the
        // shrunken one. Starting from that, a caption once cut from 12 points to 9 could never
        // grow back when a shorter one replaced it.
        const QFont font = designFont().value_or(box ? box->font() : label_->font());
        // A box without area cannot be fitted to, so the caption stays whole in its full font
        // until a resize resets the fit.
        if (smallestPoints_ && !label_->size().isEmpty()) {
            const int smallest = SmallestCaptionPixels(drawScale(), *smallestPoints_);
            fitted_ = FitCaption(caption_, font, smallest, label_->size(), wordWrap_);
            // The ellipsis at the end marks a caption cut even at the smallest size; only then is
            // it fitted again with wrapping on.
            if (wrapWhenCut_ && fitted_->text.endsWith(QChar(0x2026)))
                fitted_ = FitCaption(caption_, font, smallest, label_->size(), true);
        } else
            fitted_ = FittedCaption{font, caption_};
    }
    return *fitted_;
}

QString Label::shownText() const { return smallestPoints_ ? fitted().text : caption_; }

QFont Label::shownFont() const { return smallestPoints_ ? fitted().font : label_->font(); }

// Measures with the flags the label draws with. The reading direction is taken from the caption
// and forced, so the text's own direction decides and not the application's layout.
QRect Label::shownTextRect() const
{
    const int flags = int(label_->alignment()) | (label_->wordWrap() ? Qt::TextWordWrap : 0) |
                      (caption_.isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    return QFontMetrics(shownFont()).boundingRect(label_->rect(), flags, shownText());
}

void Label::align()
{
    // A caption sized to its box stands in the middle of its height, in its own lines.
    const Qt::Alignment vertical = smallestPoints_ ? Qt::AlignVCenter : Qt::AlignTop;
    // The mask drops the top alignment that QtAlignment adds: a centred, fitted caption goes from
    // centre and top to centre and middle.
    label_->setAlignment((QtAlignment(alignment_) & Qt::AlignHorizontal_Mask) | vertical);
    // Fitted text already carries its line breaks; wrapping by the toolkit as well could break
    // those lines a second time.
    label_->setWordWrap(wordWrap_ && !smallestPoints_);
}

void Label::setShrinkToFit(double smallestPoints)
{
    smallestPoints_ = smallestPoints;
    align();
    showCaption();
}

void Label::setFont(const QFont& font)
{
    // The base keeps the design font that fitted() starts from, so it must be set before the
    // caption is fitted again.
    Control::setFont(font);
    showCaption();
}

QColor Label::foreColor() const { return label_->palette().color(QPalette::WindowText); }

void Label::setForeColor(const QColor& color)
{
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, color);
    label_->setPalette(palette);
}

void Label::applyScale()
{
    Control::applyScale();
    showCaption();
}

void Label::setAlignment(Alignment alignment)
{
    alignment_ = alignment;
    align();
}

void Label::setWordWrap(bool wrap)
{
    wordWrap_ = wrap;
    // A plain choice of wrapping cancels an earlier setWrapOnlyWhenCut.
    wrapWhenCut_ = false;
    align();
    showCaption();
}

void Label::setWrapOnlyWhenCut()
{
    // This call clears wrapWhenCut_, so the flag is set after it, and the caption is then shown
    // again because the first fit was made without the flag.
    setWordWrap(false);
    wrapWhenCut_ = true;
    showCaption();
}

void Label::setStyle(const LabelStyle& style)
{
    setFont(style.font);
    setForeColor(style.foreColor);
    setAlignment(style.alignment);
}

// ---- Image

// Its picture is decoded when the image first shows: a window's hidden variants never decode
// theirs. The label draws it, greyed when disabled: an image at the left, in the middle of the
// height; a box's from its corner.
Image::Image() : Image(Layer::Lightweight, Sizing::ToPicture) {}

Image::Image(Layer layer, Sizing sizing) : Control(new Hooked<QLabel>(), Clicks::Own, layer), sizing_(sizing)
{
    const Qt::Alignment vertical = sizing == Sizing::ToPicture ? Qt::AlignVCenter : Qt::AlignTop;
    static_cast<QLabel*>(widget())->setAlignment(Qt::AlignLeft | vertical);
}

QPixmap Image::shownPixmap() const { return shown_.isNull() ? QPixmap() : shown_.drawn(); }

void Image::placeDesigned(Container& parent, const QString& name, int left, int top, int width, int height)
{
    // Placing comes first: form() is null until then, and the design picture is looked up through
    // it.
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
    // The accessible name is the words of the picture, so a new picture means a new name.
    tellNameChanged(widget());
}

void Image::setStretch(bool stretch)
{
    stretch_ = stretch;
    static_cast<QLabel*>(widget())->setScaledContents(stretch);
    refresh();
}

void Image::applyScale()
{
    Control::applyScale();
    refresh();
}

bool Image::handleWidgetEvent(QEvent* event)
{
    // Pictures set while the image was hidden reach the label here; refresh only noted them in
    // shown_.
    if (event->type() == QEvent::Show)
        showPixmap();
    return Control::handleWidgetEvent(event);
}

void Image::refresh()
{
    // A stretched picture is drawn at the control's size, whatever its own.
    shown_.set(picture_, stretch_ ? DrawScale() : drawScale());
    if (widget()->isVisible())
        showPixmap();
    // The size follows the picture in twips, whatever the window's scale. An empty picture leaves
    // the last size standing, and a stretched image or a picture box keeps the size it was given.
    if (!stretch_ && sizing_ == Sizing::ToPicture && !picture_.isNull()) {
        const QSize size = pictureTwips(picture_);
        setNaturalSize(size.width(), size.height());
    }
}

void Image::showPixmap() { static_cast<QLabel*>(widget())->setPixmap(shownPixmap()); }

// ---- PictureBox

PictureBox::PictureBox() : Image(Layer::Windowed, Sizing::AsPlaced) {}

void PictureBox::setMousePointer(Qt::CursorShape shape) { widget()->setCursor(shape); }

// ---- Timer

Timer::Timer()
{
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
        // Stopping leaves enabled_ true. A handler assigned later does not restart the ticks by
        // itself; setInterval, setEnabled or place does, through apply.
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

// Starting a running timer begins its interval anew, so enabling it again puts off the next tick.
// An interval of 0 must not reach the toolkit, which would fire it on every pass of the event
// loop.
void Timer::apply()
{
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

} // namespace forms
