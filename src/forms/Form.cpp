#include "forms/Form.h"

#include "forms/MousePlacement.h"
#include "forms/Registry.h"
#include "forms/Screen.h"
#include "forms/ShownPicture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>

#include <algorithm>
#include <optional>
#include <utility>

namespace forms {

// The Qt window behind a Form: paints the background, passes mouse events to the form, keeps
// the keyboard on controls a person can see, and makes the close box a close by the user.
class FormWidget : public QWidget {
public:
    explicit FormWidget(Form* owner) : owner_(owner)
    {
        setMouseTracking(true);
        setAttribute(Qt::WA_QuitOnClose, false);
    }

    // The window's picture at its scale, over the window's colour. A ground packed as its tile
    // (Picture::tile) is painted as the tile repeated; any other picture is painted whole,
    // unpacked when first drawn. (The tile is not the palette's Window brush: the window's
    // controls would take it, and the style draws their edges otherwise on a textured window.)
    void showPicture(const Picture& picture, const DrawScale& scale)
    {
        whole_.set(picture, scale);
        tile_ = QPixmap();
        try {
            tile_ = scale.pixmap(picture.tile());
        } catch (const quillon::Failure& failure) {
            TellNotShown(picture, failure);
            whole_.set(Picture(), scale);
        }
        ground_ = QRect(QPoint(0, 0), scale.size(picture.size()));
        update();
    }

    // Seen: shown and wholly inside the window (a design may keep boxes past its edge).
    void focusFirstSeen()
    {
        const QWidget* focused = focusWidget();
        if (!focused || focused == this || !seen(focused))
            focusNextPrevChild(true);
    }

protected:
    bool focusNextPrevChild(bool next) override
    {
        // Once round the chain, past what nobody can see; when none is seen, the window keeps it.
        const QWidget* first = nullptr;
        while (QWidget::focusNextPrevChild(next)) {
            const QWidget* focused = focusWidget();
            if (!focused || seen(focused))
                return true;
            if (focused == first)
                break;
            if (!first)
                first = focused;
        }
        setFocus(Qt::OtherFocusReason);
        return true;
    }

    void paintEvent(QPaintEvent*) override
    {
        if (!tile_.isNull())
            QPainter(this).fillRect(ground_, QBrush(tile_));
        else if (!whole_.isNull())
            QPainter(this).drawPixmap(0, 0, whole_.drawn());
    }

    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        // A change of flags makes a new system window.
        placement_.watch(windowHandle());
    }

    void mousePressEvent(QMouseEvent* event) override { mouse(event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { mouse(event); }
    void mouseMoveEvent(QMouseEvent* event) override { mouse(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { mouse(event); }

    void moveEvent(QMoveEvent* event) override
    {
        QWidget::moveEvent(event);
        if (!isVisible())
            return;
        owner_->left_ = PixelsToTwips(frameGeometry().x());
        owner_->top_ = PixelsToTwips(frameGeometry().y());
        owner_->frameShown(); // the window manager has framed it by now
    }

    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        Form* form = owner_;
        Dispatch(EventSource{form, nullptr, "closing"}, [form] { form->Close(CloseReason::User); });
    }

private:
    bool seen(const QWidget* widget) const
    {
        return widget->isVisible() && rect().contains(QRect(widget->mapTo(this, QPoint(0, 0)), widget->size()));
    }

    void mouse(QMouseEvent* event)
    {
        event->accept();
        Form* form = owner_;
        if (event->type() == QEvent::MouseMove) {
            const MouseEvent e = MakeMouseEvent(*event, event->position(), form->drawScale());
            Dispatch(EventSource{form, nullptr, "mouse move"}, [&] { form->Form_MouseMove(e); });
        }
        if (clicker_.take(*event, *this))
            Dispatch(EventSource{form, nullptr, "click"}, [form] { form->Form_Click(); });
    }

    Form* owner_;
    Clicker clicker_;
    MousePlacement placement_;
    ShownPicture whole_;
    QPixmap tile_;
    QRect ground_; // the picture's, as drawn
};

Form::Form(QString className) : className_(std::move(className)), widget_(new FormWidget(this))
{
    widget_->setObjectName(className_);
    applyFlags();
    applyGeometry();
}

Form::~Form()
{
    for (Control* control : controls_)
        control->form_ = nullptr;
    delete widget_;
}

QWidget* Form::host() { return widget_; }

QWidget* Form::widget() const { return widget_; }

void Form::setCaption(const QString& caption)
{
    caption_ = caption;
    widget_->setWindowTitle(caption);
}

int Form::frameWidth() const { return borderStyle_ == BorderStyle::None ? 0 : kFrameWidthTwips; }

int Form::frameHeight() const { return borderStyle_ == BorderStyle::None ? 0 : kFrameHeightTwips; }

int Form::width() const { return clientWidth_ + frameWidth(); }

int Form::height() const { return clientHeight_ + frameHeight(); }

void Form::setLeft(int twips) { move(twips, top_); }

void Form::setTop(int twips) { move(left_, twips); }

void Form::move(int left, int top)
{
    left_ = left;
    top_ = top;
    placed_ = true;
    widget_->move(TwipsToPixels(left_), TwipsToPixels(top_));
}

void Form::setWidth(int twips)
{
    clientWidth_ = std::max(0, twips - frameWidth());
    applyGeometry();
}

void Form::setHeight(int twips)
{
    clientHeight_ = std::max(0, twips - frameHeight());
    applyGeometry();
}

void Form::setClientSize(int width, int height)
{
    clientWidth_ = width;
    clientHeight_ = height;
    applyGeometry();
}

void Form::adoptControl(Control* control) { controls_.push_back(control); }

void Form::forgetControl(Control* control)
{
    // Controls go in the reverse of their placing: the search from the back is short.
    const auto at = std::find(controls_.rbegin(), controls_.rend(), control);
    if (at != controls_.rend())
        controls_.erase(std::next(at).base());
}

void Form::setScale(DrawScale scale)
{
    if (scale == scale_)
        return;
    scale_ = scale;
    // Captions without a font of their own take the window's, scaled with it.
    widget_->setFont(scale_.isOne() ? QFont() : scale_.font(QApplication::font(widget_)));
    widget_->showPicture(picture_, scale_);
    for (Control* control : controls_)
        control->applyScale();
    applyGeometry();
}

void Form::applyGeometry()
{
    widget_->setFixedSize(scale_.pixels(clientWidth_), scale_.pixels(clientHeight_));
}

namespace {

// The window manager's frame of a bordered window, known once one is on the screen.
std::optional<QSize> knownFrame;

} // namespace

QSize Form::framePixels() const
{
    if (borderStyle_ == BorderStyle::None)
        return QSize(0, 0);
    return knownFrame.value_or(QSize(TwipsToPixels(frameWidth()), TwipsToPixels(frameHeight())));
}

void Form::frameShown()
{
    if (borderStyle_ == BorderStyle::None)
        return;
    const QRect frame = widget_->frameGeometry();
    const QSize extent = frame.size() - widget_->size();
    if (extent.isEmpty() || extent == framePixels())
        return;
    knownFrame = extent;
    fitToScreen();
}

QSize Form::outerPixels() const
{
    return QSize(scale_.pixels(clientWidth_), scale_.pixels(clientHeight_)) + framePixels();
}

void Form::fitScaleTo(QSize area)
{
    const QSize client(TwipsToPixels(clientWidth_), TwipsToPixels(clientHeight_));
    setScale(DrawScale(FitFactor(client, framePixels(), area)));
}

void Form::fitToScreen()
{
    const QRect area = AvailableAreaPixels();
    fitScaleTo(area.size());
    const bool centred = !placed_ && startUpPosition_ == StartUpPosition::CenterScreen;
    placed_ = true;
    const QSize outer = outerPixels();
    if (centred) {
        const auto middle = [](int start, int room, int length) { return PixelsToTwips(start) + PixelsToTwips(room - length) / 2; };
        left_ = middle(area.left(), area.width(), outer.width());
        top_ = middle(area.top(), area.height(), outer.height());
    }
    // Moved back inside past the right and bottom edges, never past the left and top ones.
    const QPoint was(TwipsToPixels(left_), TwipsToPixels(top_));
    const QPoint at(std::max(area.left(), std::min(was.x(), area.left() + area.width() - outer.width())),
                    std::max(area.top(), std::min(was.y(), area.top() + area.height() - outer.height())));
    if (at != was) {
        left_ = PixelsToTwips(at.x());
        top_ = PixelsToTwips(at.y());
    }
    if (centred || at != was)
        widget_->move(at);
}

void Form::takeKeyboardFrom(const Control& control)
{
    // Its own focus child, so a window in the background keeps none either.
    const QWidget* focused = widget_->focusWidget();
    const QWidget* box = control.widget();
    if (focused && box && (focused == box || box->isAncestorOf(focused)))
        widget_->setFocus(Qt::OtherFocusReason);
}

void Form::setBorderStyle(BorderStyle style)
{
    borderStyle_ = style;
    applyFlags();
    applyGeometry();
}

void Form::setTopmost(bool topmost)
{
    topmost_ = topmost;
    applyFlags();
}

void Form::setMinButton(bool on)
{
    minButton_ = on;
    applyFlags();
}

void Form::applyFlags()
{
    Qt::WindowFlags flags = Qt::Window;
    switch (borderStyle_) {
    case BorderStyle::None:
        flags |= Qt::FramelessWindowHint;
        break;
    case BorderStyle::FixedSingle:
    case BorderStyle::FixedDialog:
    case BorderStyle::FixedToolWindow:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (minButton_)
            flags |= Qt::WindowMinimizeButtonHint;
        break;
    }
    if (topmost_)
        flags |= Qt::WindowStaysOnTopHint;
    const bool wasVisible = widget_->isVisible();
    widget_->setWindowFlags(flags);
    if (wasVisible)
        widget_->show();
}

void Form::setPicture(const Picture& picture)
{
    picture_ = picture;
    widget_->showPicture(picture, scale_);
}

Picture Form::design(const QString& name) const { return quillon::DesignPicture(className_, name); }

bool Form::visible() const { return widget_->isVisible(); }

void Form::Show()
{
    if (closed_) // its opening failed
        return;
    fitToScreen();
    widget_->show();
    // Where the system knows the frame at once; a window manager tells it later (moveEvent).
    frameShown();
    widget_->focusFirstSeen();
    widget_->raise();
    widget_->activateWindow();
}

void Form::Hide() { widget_->hide(); }

void Form::Close(CloseReason reason) { Registry::instance().close(*this, reason); }

} // namespace forms
