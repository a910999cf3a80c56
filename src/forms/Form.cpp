#include "forms/Form.h"

#include "common/Sound.h"
#include "common/Workers.h"
#include "forms/MousePlacement.h"
#include "forms/Registry.h"
#include "forms/Screen.h"
#include "forms/Strut.h"
#include "forms/TextLine.h"
#include "forms/ShownPicture.h"
#include "forms/Toolkit.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace forms {

// The Qt window behind a Form: paints the background picture, passes mouse events (placed by
// their screen position) to the form's handlers and turns the close box into a close with the
// user's reason.
class FormWidget : public QWidget {
public:
    // The window a form opens in: the one a form closed last left, else a new one.
    static FormWidget* forForm(Form* owner)
    {
        FormWidget* widget = nullptr;
        if (!kept_.empty()) {
            widget = kept_.back();
            kept_.pop_back();
        } else {
            widget = new FormWidget();
        }
        widget->owner_ = owner;
        return widget;
    }
    // What a form's going leaves of its window: kept, as a new one looks, for the next form
    // opened. Making the system's window and its drawing memory anew is most of what opening
    // a window again costs. Three are kept, for a window opened from others (the store from
    // the rewards menu, opened from the bank); the one kept longest goes.
    static void leave(FormWidget* widget, bool keep)
    {
        widget->owner_ = nullptr;
        if (!keep) {
            delete widget;
            return;
        }
        widget->clear();
        kept_.push_back(widget);
        if (kept_.size() > kKept) {
            delete kept_.front();
            kept_.erase(kept_.begin());
        }
    }
    static void forgetKept()
    {
        qDeleteAll(kept_);
        kept_.clear();
    }

    ~FormWidget() override
    {
        *drawing_ = nullptr;
        letGoOfSound();
    }
    ShownPicture background;

    // The text box the keyboard goes to as the window opens has its line edit made before the
    // window shows, so it is shown and painted with the window. Made at the focus, after the
    // first painting, the line edit would ask the display where the pointer is (waiting for it
    // to draw the window) and be painted a second time. The control is the one the toolkit
    // gives the keyboard to as the window becomes active: the one set, else the first in turn.
    void prepareFirstFocus()
    {
        if (!focusWidget())
            focusNextPrevChild(true);
        if (auto* line = dynamic_cast<TextLine*>(focusWidget()))
            line->edit();
    }

    // Until its first drawing, the window holds back the sound its opening asks for.
    void holdSound()
    {
        if (!holdsSound_)
            quillon::HoldSoundWhileAWindowOpens();
        holdsSound_ = true;
    }

    // A new window is brought to the front and given the keyboard once its first drawing is on
    // its way to the screen: asked as it maps, the mapping would wait for the display's answer,
    // and the display for what it was given before.
    void activateWhenDrawn() { activateWhenDrawn_ = true; }

    void activate()
    {
        if (!isVisible())
            return;
        raise();
        activateWindow();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        populateDrawingMemory();
        QPainter painter(this);
        // The background goes only where no control covers it with a picture of its own.
        const QRegion beneath = owner_ ? event->region() - owner_->drawn().opaqueCover(event->region()) : event->region();
        fillUncovered(painter, beneath);
        // Only the parts asked for, rectangle by rectangle: a blinking cursor or a light going
        // on asks for a small box, not the whole window.
        if (!background.isNull())
            DrawPixmapWithin(painter, QPoint(0, 0), background.drawn(), rect(), beneath);
        if (owner_)
            owner_->drawn().paint(painter, event->region());
        letGoOfSound();
        if (std::exchange(activateWhenDrawn_, false))
            QMetaObject::invokeMethod(this, [this] { activate(); }, Qt::QueuedConnection);
    }

    void hideEvent(QHideEvent* event) override
    {
        QWidget::hideEvent(event);
        letGoOfSound();
        activateWhenDrawn_ = false;
    }

    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        // The system's window behind this one may be new (a change of flags makes another).
        placement_.watch(windowHandle());
    }

    void mousePressEvent(QMouseEvent* event) override { mouse(event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { mouse(event); }
    void mouseMoveEvent(QMouseEvent* event) override { mouse(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { mouse(event); }

    void moveEvent(QMoveEvent* event) override
    {
        QWidget::moveEvent(event);
        if (owner_ && isVisible())
            owner_->frameMovedTo(frameGeometry().x(), frameGeometry().y());
    }

    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        if (!owner_)
            return;
        Form* form = owner_;
        Dispatch(EventSource{form, nullptr, "closing"}, [form] { form->Close(CloseReason::User); });
    }

private:
    FormWidget()
    {
        setMouseTracking(true);
        setAttribute(Qt::WA_QuitOnClose, false);
        // The window fills its own background (fillUncovered): the toolkit's fill of the whole
        // window first would write every pixel a background picture then covers.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // The part of a page range an ask for it covers: asked for all at once, the process's
    // memory map would stay locked meanwhile, and the program's thread would wait at each
    // allocation of its own.
    static constexpr std::uintptr_t kPagesAskedAtOnce = 64;

    static std::uintptr_t pageSize() { return std::uintptr_t(sysconf(_SC_PAGESIZE)); }

    struct DrawingPages {
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        const uchar* bits = nullptr;
    };

    // The pages of drawing memory nothing asked for yet, and from now on they are asked for.
    std::optional<DrawingPages> newDrawingPages()
    {
        QBackingStore* store = backingStore();
        auto* image = store ? dynamic_cast<QImage*>(store->paintDevice()) : nullptr;
        if (!image || image->constBits() == *drawing_)
            return std::nullopt;
        *drawing_ = image->constBits();
        const std::uintptr_t page = pageSize();
        const auto start = std::uintptr_t(image->constBits()) & ~(page - 1);
        return DrawingPages{start, std::uintptr_t(image->constBits()) + std::uintptr_t(image->sizeInBytes()), image->constBits()};
    }

    // Asks for the pages, from the last, while `drawing` is still theirs (a worker stops once the
    // window's drawing memory changes or the window goes; a system that cannot leaves the pages
    // to come one by one).
    static void populate(const DrawingPages& pages, const std::atomic<const uchar*>& drawing)
    {
        const std::uintptr_t page = pageSize();
        const std::uintptr_t step = kPagesAskedAtOnce * page;
        for (std::uintptr_t at = pages.end; at > pages.start && pages.bits == drawing;) {
            const std::uintptr_t from = at - pages.start > step ? (at - step) & ~(page - 1) : pages.start;
            madvise(reinterpret_cast<void*>(from), at - from, MADV_POPULATE_WRITE);
            at = from;
        }
    }

    // A new window's drawing memory is the system's: each of its pages (a thousand for a board)
    // would stop the first drawing as it is first touched. The toolkit makes the memory as the
    // first drawing begins (made sooner, the display's own copy of it would hold up the window's
    // mapping). Two workers ask for the pages, each from the bottom of a half up, while the
    // drawing goes on from the top down to meet them; before the workers start, the drawing asks
    // for them itself first.
    void populateDrawingMemory()
    {
        const std::optional<DrawingPages> pages = newDrawingPages();
        if (!pages)
            return;
        if (!quillon::WorkersStarted()) {
            populate(*pages, *drawing_);
            return;
        }
        const std::uintptr_t page = pageSize();
        const std::uintptr_t middle = (pages->start + (pages->end - pages->start) / 2) & ~(page - 1);
        std::vector<quillon::WorkerJob> halves;
        for (const auto& [start, end] : {std::pair{pages->start, middle}, std::pair{middle, pages->end}})
            halves.push_back([half = DrawingPages{start, end, pages->bits}, drawing = drawing_] { populate(half, *drawing); });
        quillon::RunOnWorkers(std::move(halves), 2, quillon::Awaited::No);
    }

    // What the toolkit would fill the window with, where an opaque background picture does not
    // cover it: the whole region when there is none.
    void fillUncovered(QPainter& painter, const QRegion& region)
    {
        QRect covered;
        if (!background.isNull()) {
            const QPixmap& picture = background.drawn();
            if (!picture.hasAlphaChannel())
                covered = QRect(QPoint(0, 0), picture.size()) & rect();
        }
        const QRegion uncovered = region - covered;
        if (uncovered.isEmpty())
            return;
        const QBrush brush = palette().brush(backgroundRole());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& part : uncovered)
            painter.fillRect(part, brush);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }

    // Hidden, emptied and back to what a new window has, for a form that sets its own.
    void clear()
    {
        hide();
        if (QApplication::activeWindow() == this)
            QApplication::setActiveWindow(nullptr);
        qDeleteAll(findChildren<QObject*>(Qt::FindDirectChildrenOnly));
        background = ShownPicture();
        pressed_ = false;
        setObjectName(QString());
        setWindowTitle(QString());
        setWindowState(Qt::WindowNoState);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setSizePolicy(QSizePolicy());
        setFont(QFont());
        setPalette(QPalette());
        setAutoFillBackground(false);
        unsetCursor();
        setEnabled(true);
    }

    void letGoOfSound()
    {
        if (holdsSound_)
            quillon::LetGoOfSound();
        holdsSound_ = false;
    }

    void mouse(QMouseEvent* event)
    {
        event->accept();
        if (!owner_ || owner_->drawn().mouse(event, this))
            return;
        Form* form = owner_;
        const MouseEvent e = MakeMouseEvent(*event, event->position(), form->drawScale());
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            pressed_ = e.button == LeftButton;
            Dispatch(EventSource{form, nullptr, "mouse down"}, [&] { form->Form_MouseDown(e); });
            break;
        case QEvent::MouseButtonDblClick:
            pressed_ = false;
            Dispatch(EventSource{form, nullptr, "mouse down"}, [&] { form->Form_MouseDown(e); });
            Dispatch(EventSource{form, nullptr, "double click"}, [&] { form->Form_DblClick(); });
            break;
        case QEvent::MouseMove:
            Dispatch(EventSource{form, nullptr, "mouse move"}, [&] { form->Form_MouseMove(e); });
            break;
        case QEvent::MouseButtonRelease:
            Dispatch(EventSource{form, nullptr, "mouse up"}, [&] { form->Form_MouseUp(e); });
            if (pressed_ && e.button == LeftButton && rect().contains(event->position().toPoint()))
                Dispatch(EventSource{form, nullptr, "click"}, [&] { form->Form_Click(); });
            pressed_ = false;
            break;
        default:
            break;
        }
    }

    static constexpr std::size_t kKept = 3;
    static inline std::vector<FormWidget*> kept_;
    Form* owner_ = nullptr;
    // The drawing memory whose pages were asked for, shared with the worker asking.
    std::shared_ptr<std::atomic<const uchar*>> drawing_ = std::make_shared<std::atomic<const uchar*>>(nullptr);
    bool pressed_ = false;
    bool holdsSound_ = false;
    bool activateWhenDrawn_ = false;
    MousePlacement placement_;
};

Form::Form(QString className) : className_(std::move(className)), widget_(FormWidget::forForm(this))
{
    widget_->setObjectName(className_);
    applyFlags();
    applyGeometry();
}

Form::~Form()
{
    if (keepsStrip_)
        SetReservedStripPixels(0);
    for (Control* control : controls_)
        control->form_ = nullptr;
    // The dock's window told the system of its strip; no other window may inherit that.
    FormWidget::leave(widget_, !keepsStrip_);
}

void Form::forgetKeptWindows()
{
    FormWidget::forgetKept();
}

QWidget* Form::host()
{
    return widget_;
}

QWidget* Form::widget() const
{
    return widget_;
}

void Form::setCaption(const QString& caption)
{
    caption_ = caption;
    widget_->setWindowTitle(caption);
}

int Form::frameWidth() const
{
    return borderStyle_ == BorderStyle::None ? 0 : kFrameWidthTwips;
}

int Form::frameHeight() const
{
    return borderStyle_ == BorderStyle::None ? 0 : kFrameHeightTwips;
}

int Form::width() const
{
    return clientWidth_ + frameWidth();
}

int Form::height() const
{
    return clientHeight_ + frameHeight();
}

void Form::setLeft(int twips)
{
    move(twips, top_);
}

void Form::setTop(int twips)
{
    move(left_, twips);
}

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

void Form::adoptControl(Control* control)
{
    controls_.push_back(control);
}

void Form::forgetControl(Control* control)
{
    // Controls go in the reverse of their placing, so the search is short.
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
    widget_->background.set(picture_, scale_);
    widget_->update();
    for (Control* control : controls_)
        control->applyScale();
    applyGeometry();
}

void Form::applyGeometry()
{
    const QSize size(scale_.pixels(clientWidth_), scale_.pixels(clientHeight_));
    if (borderStyle_ == BorderStyle::Sizable)
        widget_->resize(size);
    else
        widget_->setFixedSize(size);
}

QSize Form::outerPixels() const
{
    return QSize(scale_.pixels(clientWidth_) + TwipsToPixels(frameWidth()),
                 scale_.pixels(clientHeight_) + TwipsToPixels(frameHeight()));
}

void Form::fitToArea()
{
    // The dock is fitted to the whole screen and stands where it puts itself.
    const QRect area = keepsStrip_ ? QRect(QPoint(0, 0), ScreenSizePixels()) : AvailableAreaPixels();
    const QSize client(TwipsToPixels(clientWidth_), TwipsToPixels(clientHeight_));
    const QSize frame(TwipsToPixels(frameWidth()), TwipsToPixels(frameHeight()));
    setScale(DrawScale(FitFactor(client, frame, area.size())));
    const bool centred = !placed_ && startUpPosition_ == StartUpPosition::CenterScreen;
    placed_ = true;
    if (keepsStrip_)
        return;
    const QSize outer = outerPixels();
    if (centred) {
        const auto middle = [](int start, int room, int length) { return PixelsToTwips(start) + PixelsToTwips(room - length) / 2; };
        left_ = middle(area.left(), area.width(), outer.width());
        top_ = middle(area.top(), area.height(), outer.height());
    }
    // Wholly inside: moved back past the area's right and bottom edges, never past its left
    // and top ones.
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

void Form::keepStripToRightEdge()
{
    if (!keepsStrip_) {
        keepsStrip_ = true;
        // A window manager gives the room the strip leaves only once it has heard of it.
        if (QScreen* screen = QGuiApplication::primaryScreen())
            QObject::connect(screen, &QScreen::availableGeometryChanged, widget_, [this] { fitOtherShownWindows(); });
    }
    const int strip = std::max(0, ScreenSizePixels().width() - TwipsToPixels(left_));
    const bool changed = strip != ReservedStripPixels();
    SetReservedStripPixels(strip);
    announceStrip();
    if (changed)
        fitOtherShownWindows();
}

void Form::fitOtherShownWindows()
{
    // Nothing stays under the dock: the windows shown are fitted to the area at once, the
    // hidden ones when they are shown again.
    for (Form* form : Registry::instance().openForms()) {
        if (form != this && form->visible())
            form->fitToArea();
    }
}

void Form::announceStrip()
{
    if (!keepsStrip_)
        return;
    const int top = TwipsToPixels(top_);
    AnnounceRightStrut(widget_, ReservedStripPixels(), top, top + outerPixels().height());
}

void Form::frameMovedTo(int leftPixels, int topPixels)
{
    left_ = PixelsToTwips(leftPixels);
    top_ = PixelsToTwips(topPixels);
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
    case BorderStyle::Sizable:
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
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
    if (wasVisible) {
        widget_->show();
        announceStrip(); // a window made anew with its flags is told again
    }
}

void Form::setPicture(const Picture& picture)
{
    picture_ = picture;
    widget_->background.set(picture, scale_);
    widget_->update();
}

void Form::setBackColor(const QColor& color)
{
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Window, color);
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(true);
}

Picture Form::design(const QString& name) const
{
    return quillon::DesignPicture(className_, name);
}

bool Form::visible() const
{
    return widget_->isVisible();
}

void Form::Show()
{
    // A window discarded in this event (its opening failed) is never shown.
    if (closed_)
        return;
    // Its pictures are decoded on workers while it maps.
    std::vector<const Picture*> shown{&picture_};
    for (const Control* control : controls_) {
        if (const Picture* picture = control->pictureShown(); picture && control->visibleInBoxes())
            shown.push_back(picture);
    }
    Picture::decodeAllAhead(shown);
    // Built at the design scale, the window is fitted once, as it stands now.
    fitToArea();
    if (keepsStrip_) {
        widget_->winId(); // told before it maps, so nothing is placed under it meanwhile
        announceStrip();
    }
    const bool wasVisible = widget_->isVisible();
    if (!wasVisible) {
        widget_->prepareFirstFocus();
        widget_->holdSound();
    }
    widget_->show();
    // A window kept from a closed form may still be the one the system last gave the keyboard
    // to (even made active after it was hidden), and then it tells nothing when the window
    // shows again: it is made active afresh, as a new window would be, its first control given
    // the keyboard.
    if (!wasVisible && QGuiApplication::focusWindow() == widget_->windowHandle()) {
        if (widget_->isActiveWindow())
            QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(widget_);
    }
    // A window shown again is brought to the front and given the keyboard now, a new one once
    // drawn. The offscreen platform of the tests has no stacking to change.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    if (wasVisible)
        widget_->activate();
    else
        widget_->activateWhenDrawn();
}

void Form::Hide()
{
    widget_->hide();
}

void Form::Close(CloseReason reason)
{
    Registry::instance().close(*this, reason);
}

} // namespace forms
