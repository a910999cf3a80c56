#include "forms/Control.h"

#include "forms/Form.h"

#include <QMouseEvent>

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

Control::Control(QWidget* widget, bool passive) : widget_(widget), passive_(passive)
{
    if (auto* hook = dynamic_cast<WidgetHook*>(widget))
        hook->setOwner(this);
}

Control::Control() : passive_(true) {}

Control::~Control()
{
    if (form_)
        form_->forgetControl(this);
    if (!widget_ && parent_) {
        parent_->drawn().drop(this);
        redraw();
    }
    if (auto* hook = dynamic_cast<WidgetHook*>(widget_.data()))
        hook->setOwner(nullptr);
    delete widget_.data();
}

void Control::place(Container& parent, const QString& name, int left, int top, int width, int height)
{
    name_ = name;
    Form* form = parent.form();
    if (form != form_) {
        if (form_)
            form_->forgetControl(this);
        if (form)
            form->adoptControl(this);
        form_ = form;
    }
    if (widget_) {
        widget_->setObjectName(name);
    } else if (&parent != parent_) {
        if (parent_) {
            redraw();
            parent_->drawn().drop(this);
        }
        parent.drawn().add(this);
    }
    parent_ = &parent;
    left_ = left;
    top_ = top;
    if (width >= 0 && height >= 0) {
        width_ = width;
        height_ = height;
        sizeFixed_ = true;
    }
    // What was set before the control had a window is drawn at that window's scale now.
    if (widget_) {
        if (!drawScale().isOne())
            applyScale();
        rehost();
    } else if (drawScale().isOne()) {
        applyGeometry();
    } else {
        applyScale();
    }
}

void Control::takeWidget(QWidget* widget)
{
    if (parent_) {
        redraw();
        parent_->drawn().drop(this);
    }
    widget_ = widget;
    if (auto* hook = dynamic_cast<WidgetHook*>(widget))
        hook->setOwner(this);
    widget_->setObjectName(name_);
    const std::vector<Control*> lying = widgetsLyingIn();
    holdsWidgets_ = false;
    rehost();
    for (Control* control : lying)
        control->rehost();
}

void Control::rehost()
{
    if (!widget_ || !parent_)
        return;
    for (Container* box = parent_; box->asControl() && !box->asControl()->widget_; box = box->asControl()->parent_) {
        box->asControl()->holdsWidgets_ = true;
        if (!box->asControl()->parent_)
            break;
    }
    // In a box not placed yet, it waits: never a window of its own.
    QWidget* host = parent_->host();
    if (!host)
        return;
    if (widget_->parentWidget() != host)
        widget_->setParent(host);
    reposition(true);
    if (!widget_)
        return;
    widget_->setEnabled(enabledInBoxes());
    widget_->setVisible(visibleInBoxes());
}

void Control::letGoOfWidgets(const Container* asBox)
{
    for (Control* control : widgetsLyingIn()) {
        control->widget_->hide();
        if (control->parent_ == asBox)
            control->parent_ = nullptr;
    }
    holdsWidgets_ = false;
}

void Control::widgetsFollow()
{
    for (Control* control : widgetsLyingIn())
        control->rehost();
}

std::vector<Control*> Control::widgetsLyingIn() const
{
    std::vector<Control*> lying;
    if (!holdsWidgets_ || !form_)
        return lying;
    for (Control* control : form_->controls()) {
        if (control != this && control->widget_ && control->liesIn(this))
            lying.push_back(control);
    }
    return lying;
}

bool Control::liesIn(const Control* box) const
{
    for (Container* at = parent_; at && at->asControl(); at = at->asControl()->parent_) {
        const Control* control = at->asControl();
        if (control == box)
            return true;
        if (control->widget_)
            return false;
    }
    return false;
}

QWidget* Control::shownOn() const
{
    if (widget_)
        return widget_;
    return parent_ ? parent_->host() : nullptr;
}

QRect Control::shownRect() const
{
    if (widget_)
        return widget_->rect();
    return pixelRect().translated(hostOffset());
}

QPoint Control::hostOffset() const
{
    QPoint offset;
    for (const Control* box = parent_ ? parent_->asControl() : nullptr; box && !box->widget_;
         box = box->parent_ ? box->parent_->asControl() : nullptr)
        offset += box->pixelRect().topLeft();
    return offset;
}

bool Control::visibleInBoxes() const
{
    return setInBoxes(&Control::visible_);
}

bool Control::enabledInBoxes() const
{
    return setInBoxes(&Control::enabled_);
}

bool Control::setInBoxes(bool Control::*flag) const
{
    for (const Control* control = this; control; control = control->parent_ ? control->parent_->asControl() : nullptr) {
        if (!(control->*flag))
            return false;
        if (control != this && control->widget_)
            break;
    }
    return true;
}

bool Control::showing() const
{
    if (widget_)
        return widget_->isVisible();
    const QWidget* on = shownOn();
    return visibleInBoxes() && on && on->isVisible();
}

QRect Control::pixelRect() const
{
    const DrawScale scale = drawScale();
    return QRect(scale.pixels(left_), scale.pixels(top_), scale.pixels(width_), scale.pixels(height_));
}

DrawScale Control::drawScale() const
{
    return form_ ? form_->drawScale() : DrawScale();
}

void Control::applyScale()
{
    applyGeometry();
    if (designFont_ && widget_)
        widget_->setFont(drawScale().font(*designFont_));
    if (!widget_)
        resized();
}

void Control::redraw()
{
    if (widget_ || !parent_ || !visibleInBoxes())
        return;
    if (QWidget* on = parent_->host())
        on->update(shownRect());
}

void Control::reposition(bool resized)
{
    if (!widget_) {
        redraw();
        widgetsFollow();
        return;
    }
    const QRect rect = pixelRect().translated(hostOffset());
    if (resized)
        widget_->setGeometry(rect);
    else
        widget_->move(rect.topLeft());
    for (Container* at = parent_; at && at->asControl() && !at->asControl()->widget_; at = at->asControl()->parent_) {
        const Control* box = at->asControl();
        if (!box->pixelRect().translated(box->hostOffset()).contains(rect)) {
            parent_->holdWidgets();
            return;
        }
    }
}

void Control::applyGeometry()
{
    if (!widget_) {
        // Its callers have asked for the pixels it covered to be drawn again.
        resized();
        redraw();
        widgetsFollow();
        return;
    }
    reposition(true);
}

void Control::setLeft(int twips)
{
    redraw();
    left_ = twips;
    reposition(false);
}

void Control::setTop(int twips)
{
    redraw();
    top_ = twips;
    reposition(false);
}

void Control::setWidth(int twips)
{
    redraw();
    width_ = twips;
    sizeFixed_ = true;
    applyGeometry();
}

void Control::setHeight(int twips)
{
    redraw();
    height_ = twips;
    sizeFixed_ = true;
    applyGeometry();
}

void Control::move(int left, int top)
{
    redraw();
    left_ = left;
    top_ = top;
    reposition(false);
}

void Control::move(int left, int top, int width, int height)
{
    redraw();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    sizeFixed_ = true;
    applyGeometry();
}

void Control::setNaturalSize(int width, int height)
{
    redraw();
    width_ = width;
    height_ = height;
    applyGeometry();
}

void Control::setVisible(bool visible)
{
    if (!widget_) {
        if (visible == visible_)
            return;
        redraw();
        visible_ = visible;
        redraw();
        widgetsFollow();
        return;
    }
    visible_ = visible;
    if (widget_->parentWidget())
        widget_->setVisible(visibleInBoxes());
}

void Control::setEnabled(bool enabled)
{
    enabled_ = enabled;
    if (widget_) {
        widget_->setEnabled(enabledInBoxes());
        return;
    }
    redraw();
    widgetsFollow();
}

void Control::setFont(const QFont& font)
{
    designFont_ = font;
    if (widget_)
        widget_->setFont(drawScale().font(font));
    else
        redraw();
}

QFont Control::font() const
{
    if (designFont_)
        return *designFont_;
    return widget_ ? widget_->font() : QFont();
}

QFont Control::drawnFont() const
{
    if (designFont_)
        return drawScale().font(*designFont_);
    const QWidget* on = shownOn();
    return on ? on->font() : QFont();
}

QPalette Control::hostPalette() const
{
    const QWidget* on = shownOn();
    return on ? on->palette() : QPalette();
}

void Control::bringToFront()
{
    if (widget_) {
        widget_->raise();
    } else if (parent_) {
        parent_->drawn().raise(this);
        redraw();
        for (Control* control : widgetsLyingIn())
            control->widget_->raise();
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
        const QPointF at = mouse.position();
        takeMouse(event->type(), mouse, at, widget_ && widget_->rect().contains(at.toPoint()));
        return passive_;
    }
    default:
        return false;
    }
}

bool Control::takeMouse(QEvent::Type type, const QMouseEvent& mouse, QPointF at, bool inside)
{
    const MouseEvent e = MakeMouseEvent(mouse, at, drawScale());
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The second press of a double click is a click of its own unless the control
        // asks for double clicks.
        doubleClickPending_ = type == QEvent::MouseButtonDblClick && onDblClick;
        pressed_ = e.button == LeftButton;
        fireMouse("mouse down", onMouseDown, e);
        break;
    case QEvent::MouseMove:
        fireMouse("mouse move", onMouseMove, e);
        break;
    case QEvent::MouseButtonRelease:
        fireMouse("mouse up", onMouseUp, e);
        if (passive_ && pressed_ && e.button == LeftButton && inside)
            fire(doubleClickPending_ ? "double click" : "click", doubleClickPending_ ? onDblClick : onClick);
        pressed_ = false;
        doubleClickPending_ = false;
        break;
    default:
        return false;
    }
    return passive_;
}

} // namespace forms
