#include "forms/Control.h"

#include "forms/Form.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

namespace forms {
namespace {

int buttonsOf(Qt::MouseButtons buttons)
{
    int result = NoButton;
    if (buttons & Qt::LeftButton)
        result |= LeftButton;
    if (buttons & Qt::RightButton)
        result |= RightButton;
    if (buttons & Qt::MiddleButton)
        result |= MiddleButton;
    return result;
}

int shiftOf(Qt::KeyboardModifiers modifiers)
{
    int result = NoShift;
    if (modifiers & Qt::ShiftModifier)
        result |= ShiftKey;
    if (modifiers & Qt::ControlModifier)
        result |= CtrlKey;
    if (modifiers & Qt::AltModifier)
        result |= AltKey;
    return result;
}

} // namespace

MouseEvent MakeMouseEvent(const QMouseEvent& mouse, QPointF at, const DrawScale& scale)
{
    MouseEvent e;
    e.button = mouse.type() == QEvent::MouseMove ? buttonsOf(mouse.buttons()) : buttonsOf(mouse.button());
    e.shift = shiftOf(mouse.modifiers());
    e.x = scale.twips(at.x());
    e.y = scale.twips(at.y());
    return e;
}

Control* ControlOf(const QObject* widget)
{
    const auto* hook = dynamic_cast<const WidgetHook*>(widget);
    return hook ? hook->owner() : nullptr;
}

Control::Control(QWidget* widget, Clicks clicks) : widget_(widget), clicks_(clicks), layer_(Layer::Windowed)
{
    if (auto* hook = dynamic_cast<WidgetHook*>(widget))
        hook->setOwner(this);
    // Mouse events stay with the control they fall on.
    widget->setAttribute(Qt::WA_NoMousePropagation);
}

Control::Control() : clicks_(Clicks::Own), layer_(Layer::Lightweight) {}

Control::~Control()
{
    if (accessible_)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(accessible_));
    if (form_)
        form_->forgetControl(this);
    leaveContainer();
    if (auto* hook = dynamic_cast<WidgetHook*>(widget_.data()))
        hook->setOwner(nullptr);
    delete widget_.data();
}

void Control::leaveContainer()
{
    if (windowed() || !parent_)
        return;
    redraw();
    std::erase(parent_->drawn_, this);
    if (parent_->holder_ == this)
        parent_->holder_ = nullptr;
}

Container::~Container()
{
    for (Control* control : drawn_)
        control->parent_ = nullptr;
}

void Container::paintDrawn(QPainter& painter, const QRect& area) const
{
    for (Control* control : drawn_) {
        const QRect place = control->drawnRect_;
        if (!control->visible() || !place.intersects(area))
            continue;
        // Each at its place, cut at its edge (the toolkit keeps the drawing to the area asked).
        painter.setTransform(QTransform::fromTranslate(place.x(), place.y()));
        painter.setClipRect(QRect(QPoint(0, 0), place.size()));
        control->paint(painter);
    }
}

void Container::fontChanged()
{
    for (Control* control : drawn_)
        control->resized();
}

Control* Container::drawnAt(QPoint at) const
{
    // The front one first; a disabled one lets the mouse through to what lies beneath it.
    for (auto control = drawn_.rbegin(); control != drawn_.rend(); ++control) {
        if ((*control)->visible() && (*control)->enabled() && (*control)->drawnRect_.contains(at))
            return *control;
    }
    return nullptr;
}

bool Container::routeMouse(const QMouseEvent& mouse)
{
    const QPoint at = mouse.position().toPoint();
    Control* target = holder_;
    switch (mouse.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        target = drawnAt(at);
        holder_ = target;
        break;
    case QEvent::MouseMove:
        if (!target || mouse.buttons() == Qt::NoButton)
            target = drawnAt(at);
        break;
    case QEvent::MouseButtonRelease:
        if (mouse.buttons() == Qt::NoButton)
            holder_ = nullptr;
        break;
    default:
        return false;
    }
    if (!target)
        return false;
    // Handlers may close the window, and this box with it: nothing of it is touched after.
    target->takeMouse(mouse.type(), mouse, mouse.position() - QPointF(target->drawnRect_.topLeft()));
    return true;
}

void Control::place(Container& parent, const QString& name, int left, int top, int width, int height)
{
    name_ = name;
    if (widget_)
        widget_->setObjectName(name);
    Form* form = parent.form();
    if (form != form_) {
        if (form_)
            form_->forgetControl(this);
        if (form)
            form->adoptControl(this);
        form_ = form;
    }
    if (!windowed() && parent_ != &parent) {
        leaveContainer();
        parent.drawn_.push_back(this);
    }
    parent_ = &parent;
    left_ = left;
    top_ = top;
    if (width >= 0 && height >= 0) {
        width_ = width;
        height_ = height;
        sizeFixed_ = true;
    }
    if (QWidget* host = parent.host(); widget_ && host && widget_->parentWidget() != host) {
        widget_->setParent(host);
        widget_->raise();
    }
    // What was set before the control had a window is drawn at that window's scale now.
    applyScale();
    if (widget_)
        widget_->setVisible(visible_);
}

void Control::restack()
{
    if (widget_) {
        widget_->raise();
    } else if (parent_) {
        std::erase(parent_->drawn_, this);
        parent_->drawn_.push_back(this);
        redraw();
    }
}

void Control::bringToFront()
{
    restack();
}

QWidget* Control::shownOn() const
{
    if (widget_ || windowed())
        return widget_;
    return parent_ ? parent_->host() : nullptr;
}

QRect Control::shownRect() const
{
    return widget_ ? widget_->rect() : drawnRect_;
}

bool Control::showing() const
{
    if (widget_)
        return widget_->isVisible();
    const QWidget* host = shownOn();
    return visible_ && host && host->isVisible();
}

bool Control::enabledShown() const
{
    if (widget_)
        return widget_->isEnabled();
    const QWidget* host = shownOn();
    return enabled_ && (!host || host->isEnabled());
}

QFont Control::drawingFont() const
{
    if (designFont_)
        return drawScale().font(*designFont_);
    const QWidget* host = shownOn();
    return host ? host->font() : QFont();
}

QRect Control::pixelRect() const
{
    const DrawScale scale = drawScale();
    if (scale.isOne())
        return QRect(scale.pixels(left_), scale.pixels(top_), scale.pixels(width_), scale.pixels(height_));
    // Drawn smaller, a control is rounded at its edges where they lie in the window: one that
    // ends at its box's edge still does, however deep the box.
    const QPoint box = boxCorner();
    const auto pixelsFrom = [&](int corner, int twips) { return scale.pixels(corner + twips) - scale.pixels(corner); };
    const int x = pixelsFrom(box.x(), left_);
    const int y = pixelsFrom(box.y(), top_);
    return QRect(x, y, pixelsFrom(box.x(), left_ + width_) - x, pixelsFrom(box.y(), top_ + height_) - y);
}

QPoint Control::boxCorner() const
{
    const Control* box = parent_ ? parent_->asControl() : nullptr;
    return box ? box->boxCorner() + QPoint(box->left_, box->top_) : QPoint();
}

DrawScale Control::drawScale() const
{
    return form_ ? form_->drawScale() : DrawScale();
}

void Control::applyScale()
{
    if (designFont_ && widget_)
        widget_->setFont(drawScale().font(*designFont_));
    applyGeometry();
}

void Control::applyGeometry()
{
    if (!widget_) {
        const QRect place = pixelRect();
        if (place == drawnRect_)
            return;
        // The place it leaves and the place it takes are drawn afresh.
        redraw();
        const bool sized = place.size() != drawnRect_.size();
        drawnRect_ = place;
        redraw();
        if (sized)
            resized();
        return;
    }
    const QSize before = widget_->size();
    widget_->setGeometry(pixelRect());
    if (widget_->size() != before)
        resized();
}

void Control::redraw()
{
    if (widget_) {
        widget_->update();
    } else if (QWidget* host = shownOn()) {
        host->update(drawnRect_);
    }
}

void Control::setLeft(int twips)
{
    move(twips, top_);
}

void Control::setTop(int twips)
{
    move(left_, twips);
}

void Control::setWidth(int twips)
{
    move(left_, top_, twips, height_);
}

void Control::setHeight(int twips)
{
    move(left_, top_, width_, twips);
}

void Control::move(int left, int top)
{
    left_ = left;
    top_ = top;
    if (widget_)
        widget_->move(pixelRect().topLeft());
    else
        applyGeometry();
}

void Control::move(int left, int top, int width, int height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    sizeFixed_ = true;
    applyGeometry();
}

void Control::setNaturalSize(int width, int height)
{
    width_ = width;
    height_ = height;
    applyGeometry();
}

void Control::setVisible(bool visible)
{
    visible_ = visible;
    if (!widget_) {
        redraw();
        return;
    }
    // Until it is placed the widget has no window to be shown in.
    if (widget_->parentWidget())
        widget_->setVisible(visible);
}

void Control::setEnabled(bool enabled)
{
    enabled_ = enabled;
    if (!widget_) {
        redraw();
        return;
    }
    widget_->setEnabled(enabled);
    // A disabled picture box lets the mouse through to what lies beneath it.
    if (clicks_ == Clicks::Own)
        widget_->setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

void Control::setFont(const QFont& font)
{
    designFont_ = font;
    if (widget_)
        widget_->setFont(drawScale().font(font));
    else
        resized();
}

QFont Control::font() const
{
    if (designFont_)
        return *designFont_;
    return widget_ ? widget_->font() : drawingFont();
}

void Control::accessibleNameChanged()
{
    if (!QAccessible::isActive())
        return;
    if (widget_) {
        QAccessibleEvent event(widget_.data(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    } else if (QAccessibleInterface* self = accessible()) {
        QAccessibleEvent event(self, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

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
    case QEvent::MouseButtonRelease: {
        const auto& mouse = *static_cast<const QMouseEvent*>(event);
        // A box's labels and images take what falls on them.
        if (Container* box = dynamic_cast<Container*>(this); box && box->routeMouse(mouse))
            return true;
        takeMouse(event->type(), mouse, mouse.position());
        return clicks_ == Clicks::Own;
    }
    case QEvent::FontChange:
        // A caption in the type of its box follows that type.
        resized();
        if (Container* box = dynamic_cast<Container*>(this))
            box->fontChanged();
        return false;
    default:
        return false;
    }
}

bool Control::takeMouse(QEvent::Type type, const QMouseEvent& mouse, QPointF at)
{
    // Handlers may close the window and take the control with it.
    const QPointer<QObject> alive = widget_ ? static_cast<QObject*>(widget_.data()) : shownOn();
    const MouseEvent e = MakeMouseEvent(mouse, at, drawScale());
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The second press of a double click is never a click of its own: a double click acts
        // once, then raises DblClick where the control has one.
        pressed_ = e.button == LeftButton;
        inDoubleClick_ = type == QEvent::MouseButtonDblClick;
        fireMouse("mouse down", onMouseDown, e);
        break;
    case QEvent::MouseMove:
        fireMouse("mouse move", onMouseMove, e);
        break;
    case QEvent::MouseButtonRelease: {
        const bool clicked = clicks_ == Clicks::Own && pressed_ && e.button == LeftButton &&
                             QRect(QPoint(0, 0), shownRect().size()).contains(at.toPoint());
        const bool doubled = inDoubleClick_;
        pressed_ = false;
        inDoubleClick_ = false;
        fireMouse("mouse up", onMouseUp, e);
        if (clicked && alive)
            fire(doubled ? "double click" : "click", doubled ? onDblClick : onClick);
        break;
    }
    default:
        break;
    }
    return clicks_ == Clicks::Own;
}

} // namespace forms
