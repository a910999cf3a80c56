/*
 * Ties a toolkit widget to a control measured in twips and turns the widget's mouse events into
 * calls of the program's handlers. The twips and the unscaled font are what is kept; pixels are
 * worked out from them again through the form's scale, so place() has to give the control its form
 * before that scale counts. A mouse event goes from handleWidgetEvent to takeMouse, which converts
 * it, asks the Clicker whether it completes a click and dispatches the handlers. The way back from
 * widget to control is the WidgetHook, set by the constructor and cleared by the destructor.
 */
#include "forms/Control.h"

#include "forms/Form.h"

#include <QMouseEvent>

#include <utility>

namespace forms {
namespace {

int buttonsOf(Qt::MouseButtons b)
{
    return (b & Qt::LeftButton ? LeftButton : 0) | (b & Qt::RightButton ? RightButton : 0) | (b & Qt::MiddleButton ? MiddleButton : 0);
}

int shiftOf(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? ShiftKey : 0) | (m & Qt::ControlModifier ? CtrlKey : 0) | (m & Qt::AltModifier ? AltKey : 0);
}

const char* mouseEventName(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseMove: return "mouse move";
    case QEvent::MouseButtonRelease: return "mouse up";
    // A double click's second press lands here too, so handlers see it as one more mouse down.
    default: return "mouse down";
    }
}

} // namespace

MouseEvent MakeMouseEvent(const QMouseEvent& mouse, QPointF at, const DrawScale& scale)
{
    MouseEvent e;
    // A move has no button of its own, so it reports all those held; a press or release reports
    // just the one that changed.
    e.button = mouse.type() == QEvent::MouseMove ? buttonsOf(mouse.buttons()) : buttonsOf(mouse.button());
    e.shift = shiftOf(mouse.modifiers());
    e.x = scale.twips(at.x());
    e.y = scale.twips(at.y());
    return e;
}

Control* ControlOf(const QObject* widget)
{
    // Null for a null object, for a widget without the hook, and for one whose control is being
    // destroyed.
    const auto* hook = dynamic_cast<const WidgetHook*>(widget);
    return hook ? hook->owner() : nullptr;
}

Control::Control(QWidget* widget, Clicks clicks, Layer layer) : widget_(widget), clicks_(clicks), layer_(layer)
{
    if (auto* hook = dynamic_cast<WidgetHook*>(widget))
        hook->setOwner(this);
    // Mouse events stay with the control they fall on.
    widget->setAttribute(Qt::WA_NoMousePropagation);
}

Control::~Control()
{
    if (form_)
        form_->forgetControl(this);
    // Cleared before the widget goes, so nothing that happens during its deletion finds this
    // half-destroyed control.
    if (auto* hook = dynamic_cast<WidgetHook*>(widget_.data()))
        hook->setOwner(nullptr);
    delete widget_.data();
}

void Control::place(Container& parent, const QString& name, int left, int top, int width, int height)
{
    name_ = name;
    widget_->setObjectName(name);
    Form* form = parent.form();
    // Placing again within the same form skips this; a change of form leaves the old one before
    // joining the new.
    if (form != form_) {
        if (form_)
            form_->forgetControl(this);
        if (form)
            form->adoptControl(this);
        form_ = form;
    }
    parent_ = &parent;
    // Read before setParent below, which hides the widget and would lose the answer.
    const bool shown = visible();
    left_ = left;
    top_ = top;
    // A negative width or height keeps the size the control already has.
    if (width >= 0 && height >= 0) {
        width_ = width;
        height_ = height;
    }
    if (QWidget* host = parent.host(); host && widget_->parentWidget() != host) {
        widget_->setParent(host);
        restack();
    }
    // What was set before it had a window is drawn at that window's scale now.
    applyScale();
    // A widget given another parent is hidden by the toolkit.
    widget_->setVisible(shown);
}

void Control::restack()
{
    QWidget* host = widget_->parentWidget();
    if (!host)
        return;
    if (layer_ == Layer::Windowed) {
        widget_->raise();
        return;
    }
    // Just under the lowest windowed control, so over every other label and image.
    for (QObject* child : host->children()) {
        // The toolkit keeps children in stacking order, lowest first, so the first windowed one
        // found is the lowest.
        const Control* sibling = ControlOf(child);
        if (sibling && sibling != this && sibling->layer_ == Layer::Windowed) {
            widget_->stackUnder(sibling->widget_);
            return;
        }
    }
    widget_->raise();
}

void Control::bringToFront() { restack(); }

QRect Control::pixelRect() const
{
    const DrawScale scale = drawScale();
    if (scale.isOne())
        return QRect(scale.pixels(left_), scale.pixels(top_), scale.pixels(width_), scale.pixels(height_));
    // Drawn smaller, rounded at its edges in the window: one ending at its box's edge still does.
    const QPoint box = boxCorner();
    // Both edges are rounded as distances from the window's corner, then the box's own rounded
    // corner is taken off. The width is the difference of two rounded edges, not a rounded width:
    // edges falling on pixels 10 and 33 give 23, and a neighbour starting at that second edge
    // starts on 33 too, with no gap or overlap.
    const auto pixelsFrom = [&](int corner, int twips) { return scale.pixels(corner + twips) - scale.pixels(corner); };
    const int x = pixelsFrom(box.x(), left_);
    const int y = pixelsFrom(box.y(), top_);
    return QRect(x, y, pixelsFrom(box.x(), left_ + width_) - x, pixelsFrom(box.y(), top_ + height_) - y);
}

QPoint Control::boxCorner() const
{
    // Adds up the boxes around the control, not its own place: in a box at (100, 200) inside
    // another at (1000, 500) it gives (1100, 700). Directly on the window it gives (0, 0).
    const Control* box = parent_ ? parent_->asControl() : nullptr;
    return box ? box->boxCorner() + QPoint(box->left_, box->top_) : QPoint();
}

DrawScale Control::drawScale() const { return form_ ? form_->drawScale() : DrawScale(); }

std::optional<QFont> Control::designFont() const
{
    if (designFont_)
        return drawScale().font(*designFont_);
    return std::nullopt;
}

void Control::applyScale()
{
    // The font goes first, so resized(), which applyGeometry may call, already finds it at the new
    // scale.
    if (designFont_)
        widget_->setFont(drawScale().font(*designFont_));
    applyGeometry();
}

void Control::applyGeometry()
{
    const QSize before = widget_->size();
    widget_->setGeometry(pixelRect());
    // Compared in pixels: a change of twips too small to alter the pixel size does not call
    // resized().
    if (widget_->size() != before)
        resized();
}

void Control::setLeft(int twips) { move(twips, top_); }

void Control::setTop(int twips) { move(left_, twips); }

void Control::setWidth(int twips) { move(left_, top_, twips, height_); }

void Control::setHeight(int twips) { move(left_, top_, width_, twips); }

void Control::move(int left, int top)
{
    left_ = left;
    top_ = top;
    widget_->move(pixelRect().topLeft());
}

void Control::move(int left, int top, int width, int height)
{
    // Stored before the size is set, as the geometry is applied once, from all four values.
    left_ = left;
    top_ = top;
    setNaturalSize(width, height);
}

void Control::setNaturalSize(int width, int height)
{
    width_ = width;
    height_ = height;
    applyGeometry();
}

bool Control::visible() const
{
    // A widget the program never hid shows with its box and window.
    return !widget_->testAttribute(Qt::WA_WState_ExplicitShowHide) || !widget_->isHidden();
}

void Control::setVisible(bool visible)
{
    // Unplaced, shown it would be a window of its own: unmarked as hidden, it shows once placed.
    if (widget_->parentWidget() || !visible)
        widget_->setVisible(visible);
    else
        widget_->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
}

void Control::setFont(const QFont& font)
{
    // Kept unscaled, so each change of scale starts from the font as given and rounding does not
    // build up; font() returns this one, not the one drawn.
    designFont_ = font;
    widget_->setFont(drawScale().font(font));
}

QFont Control::font() const { return designFont_ ? *designFont_ : widget_->font(); }

void Control::fire(const char* event, const std::function<void()>& handler)
{
    if (handler)
        Dispatch(EventSource{form_, &name_, event}, handler);
}

void Control::fireMouse(const char* event, const std::function<void(const MouseEvent&)>& handler, const MouseEvent& e)
{
    if (handler)
        Dispatch(EventSource{form_, &name_, event}, [&] { handler(e); });
}

bool Control::handleWidgetEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        takeMouse(*static_cast<const QMouseEvent*>(event));
        return clicks_ == Clicks::Own;
    default:
        return false;
    }
}

void Control::takeMouse(const QMouseEvent& mouse)
{
    // Handlers may close the window and take the control with it.
    const QPointer<QWidget> widget = widget_;
    const MouseEvent e = MakeMouseEvent(mouse, mouse.position(), drawScale());
    // The clicker is told of each mouse event before its handler runs; a click that completes is
    // fired after the mouse up.
    const bool clicked = clicker_.take(mouse, *widget_);
    const QEvent::Type type = mouse.type();
    fireMouse(mouseEventName(type),
              type == QEvent::MouseMove ? onMouseMove : type == QEvent::MouseButtonRelease ? onMouseUp : onMouseDown, e);
    if (clicks_ == Clicks::Own && clicked && widget)
        fire("click", onClick);
}

bool Clicker::take(const QMouseEvent& mouse, const QWidget& widget)
{
    // A click is a left press and a left release inside the widget, with no other press or release
    // between them.
    const bool left = mouse.button() == Qt::LeftButton;
    switch (mouse.type()) {
    case QEvent::MouseButtonPress:
        pressed_ = left;
        return false;
    case QEvent::MouseButtonDblClick:
        // The release after a double click gives no second click: press, release, double click,
        // release make one.
        pressed_ = false;
        return false;
    case QEvent::MouseButtonRelease:
        // The exchange stands first so that a release of whichever button forgets the press, even
        // when the tests after it fail.
        return std::exchange(pressed_, false) && left && widget.rect().contains(mouse.position().toPoint());
    default:
        return false;
    }
}

} // namespace forms
