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

MouseEvent MakeMouseEvent(const QEvent* event)
{
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    MouseEvent e;
    e.button = event->type() == QEvent::MouseMove ? buttonsOf(mouse->buttons()) : buttonsOf(mouse->button());
    e.shift = shiftOf(mouse->modifiers());
    const QPointF at = mouse->position();
    e.x = static_cast<int>(at.x() * kTwipsPerPixel);
    e.y = static_cast<int>(at.y() * kTwipsPerPixel);
    return e;
}

Control::Control(QWidget* widget, bool passive) : widget_(widget), passive_(passive)
{
    if (auto* hook = dynamic_cast<WidgetHook*>(widget))
        hook->setOwner(this);
}

Control::~Control()
{
    if (auto* hook = dynamic_cast<WidgetHook*>(widget_.data()))
        hook->setOwner(nullptr);
    delete widget_.data();
}

void Control::place(Container& parent, const QString& name, int left, int top, int width, int height)
{
    name_ = name;
    form_ = parent.form();
    widget_->setObjectName(name);
    widget_->setParent(parent.host());
    left_ = left;
    top_ = top;
    if (width >= 0 && height >= 0) {
        width_ = width;
        height_ = height;
        sizeFixed_ = true;
    }
    applyGeometry();
    widget_->setVisible(visible_);
}

void Control::applyGeometry()
{
    widget_->setGeometry(TwipsToPixels(left_), TwipsToPixels(top_), TwipsToPixels(width_), TwipsToPixels(height_));
}

void Control::setLeft(int twips)
{
    left_ = twips;
    widget_->move(TwipsToPixels(left_), TwipsToPixels(top_));
}

void Control::setTop(int twips)
{
    top_ = twips;
    widget_->move(TwipsToPixels(left_), TwipsToPixels(top_));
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
    widget_->move(TwipsToPixels(left_), TwipsToPixels(top_));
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
    widget_->setFont(font);
}

QFont Control::font() const
{
    return widget_->font();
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
        const MouseEvent e = MakeMouseEvent(event);
        // The second press of a double click is a click of its own unless the control
        // asks for double clicks.
        doubleClickPending_ = event->type() == QEvent::MouseButtonDblClick && onDblClick;
        pressed_ = e.button == LeftButton;
        fireMouse("mouse down", onMouseDown, e);
        break;
    }
    case QEvent::MouseMove:
        fireMouse("mouse move", onMouseMove, MakeMouseEvent(event));
        break;
    case QEvent::MouseButtonRelease: {
        const MouseEvent e = MakeMouseEvent(event);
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
