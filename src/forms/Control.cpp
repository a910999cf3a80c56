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

MouseEvent MakeMouseEvent(const QEvent* event, const DrawScale& scale)
{
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    MouseEvent e;
    e.button = event->type() == QEvent::MouseMove ? buttonsOf(mouse->buttons()) : buttonsOf(mouse->button());
    e.shift = shiftOf(mouse->modifiers());
    const QPointF at = mouse->position();
    e.x = scale.twips(at.x());
    e.y = scale.twips(at.y());
    return e;
}

Control::Control(QWidget* widget, bool passive) : widget_(widget), passive_(passive)
{
    if (auto* hook = dynamic_cast<WidgetHook*>(widget))
        hook->setOwner(this);
}

Control::~Control()
{
    if (form_)
        form_->forgetControl(this);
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
    widget_->setObjectName(name);
    widget_->setParent(parent.host());
    left_ = left;
    top_ = top;
    if (width >= 0 && height >= 0) {
        width_ = width;
        height_ = height;
        sizeFixed_ = true;
    }
    // What was set before the control had a window is drawn at that window's scale now.
    if (drawScale().isOne())
        applyGeometry();
    else
        applyScale();
    widget_->setVisible(visible_);
}

DrawScale Control::drawScale() const
{
    return form_ ? form_->drawScale() : DrawScale();
}

void Control::applyScale()
{
    applyGeometry();
    if (designFont_)
        widget_->setFont(drawScale().font(*designFont_));
}

void Control::applyGeometry()
{
    const DrawScale scale = drawScale();
    widget_->setGeometry(scale.pixels(left_), scale.pixels(top_), scale.pixels(width_), scale.pixels(height_));
}

void Control::moveWidget()
{
    const DrawScale scale = drawScale();
    widget_->move(scale.pixels(left_), scale.pixels(top_));
}

void Control::setLeft(int twips)
{
    left_ = twips;
    moveWidget();
}

void Control::setTop(int twips)
{
    top_ = twips;
    moveWidget();
}

void Control::setWidth(int twips)
{
    width_ = twips;
    sizeFixed_ = true;
    applyGeometry();
}

void Control::setHeight(int twips)
{
    height_ = twips;
    sizeFixed_ = true;
    applyGeometry();
}

void Control::move(int left, int top)
{
    left_ = left;
    top_ = top;
    moveWidget();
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
    if (widget_->parentWidget())
        widget_->setVisible(visible);
}

void Control::setEnabled(bool enabled)
{
    enabled_ = enabled;
    widget_->setEnabled(enabled);
}

QColor Control::backColor() const
{
    return widget_->palette().color(widget_->backgroundRole());
}

void Control::setBackColor(const QColor& color)
{
    QPalette palette = widget_->palette();
    palette.setColor(widget_->backgroundRole(), color);
    palette.setColor(QPalette::Button, color);
    palette.setColor(QPalette::Base, color);
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(true);
}

QColor Control::foreColor() const
{
    return widget_->palette().color(widget_->foregroundRole());
}

void Control::setForeColor(const QColor& color)
{
    QPalette palette = widget_->palette();
    palette.setColor(widget_->foregroundRole(), color);
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget_->setPalette(palette);
}

void Control::setFont(const QFont& font)
{
    designFont_ = font;
    widget_->setFont(drawScale().font(font));
}

QFont Control::font() const
{
    return designFont_ ? *designFont_ : widget_->font();
}

void Control::setMousePointer(Qt::CursorShape shape)
{
    widget_->setCursor(shape);
}

void Control::setToolTipText(const QString& text)
{
    widget_->setToolTip(text);
}

void Control::bringToFront()
{
    widget_->raise();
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
    case QEvent::MouseButtonDblClick: {
        const MouseEvent e = MakeMouseEvent(event, drawScale());
        // The second press of a double click is a click of its own unless the control
        // asks for double clicks.
        doubleClickPending_ = event->type() == QEvent::MouseButtonDblClick && onDblClick;
        pressed_ = e.button == LeftButton;
        fireMouse("mouse down", onMouseDown, e);
        break;
    }
    case QEvent::MouseMove:
        fireMouse("mouse move", onMouseMove, MakeMouseEvent(event, drawScale()));
        break;
    case QEvent::MouseButtonRelease: {
        const MouseEvent e = MakeMouseEvent(event, drawScale());
        fireMouse("mouse up", onMouseUp, e);
        const bool inside = widget_ && widget_->rect().contains(static_cast<const QMouseEvent*>(event)->position().toPoint());
        if (passive_ && pressed_ && e.button == LeftButton && inside)
            fire(doubleClickPending_ ? "double click" : "click", doubleClickPending_ ? onDblClick : onClick);
        pressed_ = false;
        doubleClickPending_ = false;
        break;
    }
    default:
        return false;
    }
    return passive_;
}

} // namespace forms
