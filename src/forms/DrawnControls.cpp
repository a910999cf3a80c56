#include "forms/DrawnControls.h"

#include "forms/Control.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace forms {

DrawnControls::~DrawnControls()
{
    for (Control* control : controls_)
        control->detach();
}

void DrawnControls::add(Control* control)
{
    controls_.push_back(control);
}

void DrawnControls::drop(Control* control)
{
    std::erase(controls_, control);
    if (pressed_ == control)
        pressed_ = nullptr;
}

void DrawnControls::raise(Control* control)
{
    const auto at = std::find(controls_.begin(), controls_.end(), control);
    if (at != controls_.end())
        std::rotate(at, at + 1, controls_.end());
}

void DrawnControls::paint(QPainter& painter, const QRegion& region) const
{
    for (Control* control : controls_) {
        const QRect rect = control->pixelRect();
        if (!control->visible_ || rect.isEmpty() || !region.intersects(rect))
            continue;
        control->paint(painter, rect);
    }
}

Control* DrawnControls::at(QPoint at) const
{
    for (auto control = controls_.rbegin(); control != controls_.rend(); ++control) {
        if ((*control)->visible_ && (*control)->enabled_ && (*control)->pixelRect().contains(at))
            return *control;
    }
    return nullptr;
}

bool DrawnControls::mouse(QEvent* e)
{
    if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick &&
        e->type() != QEvent::MouseMove && e->type() != QEvent::MouseButtonRelease)
        return false;
    auto* event = static_cast<QMouseEvent*>(e);
    const QPoint where = event->position().toPoint();
    Control* target = nullptr;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A second button pressed while one is held stays with the control the first went to.
        target = pressed_ ? pressed_ : at(where);
        pressed_ = target;
        break;
    case QEvent::MouseMove:
        target = event->buttons() != Qt::NoButton ? pressed_ : at(where);
        break;
    case QEvent::MouseButtonRelease:
        target = pressed_;
        if (event->buttons() == Qt::NoButton)
            pressed_ = nullptr;
        break;
    default:
        return false;
    }
    if (!target)
        return false;
    const QRect rect = target->pixelRect();
    target->takeMouse(event->type(), *event, event->position() - QPointF(rect.topLeft()), rect.contains(where));
    event->accept();
    return true;
}

} // namespace forms
