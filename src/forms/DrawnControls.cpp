/*
 * Paints controls that have no widget of their own and hands them the mouse events of the widget
 * that shows them. One vector keeps the placing order: painting walks it forward and the hit test
 * backward, so what is drawn on top is hit first. The pressed and hovered controls are kept once
 * for all lists: mouse() sets them, underPointer() reads them and drop() clears them, so a control
 * must be dropped before it is destroyed.
 */
#include "forms/DrawnControls.h"

#include "forms/Control.h"
#include "forms/Toolkit.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace forms {
namespace {

// One pointer: the drawn control a press went to, held until its release, and the one it last
// passed over.
Control* pressedControl = nullptr;
Control* hoveredControl = nullptr;

bool isMouseEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove ||
           type == QEvent::MouseButtonRelease;
}

} // namespace

DrawnControls::~DrawnControls()
{
    // detach must not call drop on this list: the vector is being walked.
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
    // Cleared even in mid press: the drag and release that follow then find no target, and mouse()
    // returns false for them.
    if (pressedControl == control)
        pressedControl = nullptr;
    if (hoveredControl == control)
        hoveredControl = nullptr;
}

void DrawnControls::raise(Control* control)
{
    const auto at = std::find(controls_.begin(), controls_.end(), control);
    // Raising B in A B C D gives A C D B: the others keep their order. A control not in the list
    // changes nothing.
    if (at != controls_.end())
        std::rotate(at, at + 1, controls_.end());
}

void DrawnControls::paint(QPainter& painter, const QRegion& region, QPoint offset, const QRect* within) const
{
    const bool pieced = ClipsPieceByPiece(painter, region);
    for (Control* control : controls_) {
        const QRect rect = control->pixelRect().translated(offset);
        if (!control->visible_ || rect.isEmpty() || !region.intersects(rect))
            continue;
        if (!within || within->contains(rect)) {
            // A control that meets one rectangle of a region of many is drawn clipped to it, so
            // its pictures and captions are copied straight.
            const QRegion meets = pieced ? region & rect : QRegion();
            if (meets.rectCount() == 1)
                painter.setClipRect(meets.boundingRect());
            control->paint(painter, rect, region);
            if (meets.rectCount() == 1)
                painter.setClipping(false);
            continue;
        }
        // Reaching past its box: cut at the box's edge, as a box's widget cuts what it holds.
        if (!within->intersects(rect))
            continue;
        const bool clipped = painter.hasClipping();
        const QRegion before = clipped ? painter.clipRegion() : QRegion();
        // A clip already set is narrowed, not replaced, so the control stays inside both. It is
        // put back afterwards, or the next control would be cut by this box too.
        painter.setClipRect(*within, clipped ? Qt::IntersectClip : Qt::ReplaceClip);
        control->paint(painter, rect, region);
        if (clipped)
            painter.setClipRegion(before);
        else
            painter.setClipping(false);
    }
}

QRegion DrawnControls::opaqueCover(const QRegion& region) const
{
    QRegion cover;
    for (Control* control : controls_) {
        const QRect rect = control->pixelRect();
        if (control->visible_ && !rect.isEmpty() && region.intersects(rect))
            cover += control->opaquePart(rect);
    }
    return cover & region;
}

Control* DrawnControls::at(QPoint at) const
{
    for (auto control = controls_.rbegin(); control != controls_.rend(); ++control) {
        const QRect rect = (*control)->pixelRect();
        // A disabled control is passed over, so the mouse reaches whatever lies beneath it.
        if (!(*control)->visible_ || !(*control)->enabled_ || !rect.contains(at))
            continue;
        if (const DrawnControls* inside = (*control)->drawnInside()) {
            // Inner positions count from the box's corner: (50, 40) on a box at (30, 10) is asked
            // for as (20, 30). When nothing inside takes the point, the box itself is the answer.
            if (Control* inner = inside->at(at - rect.topLeft()))
                return inner;
        }
        return *control;
    }
    return nullptr;
}

bool DrawnControls::underPointer(const Control* control)
{
    for (const Control* under : {hoveredControl, pressedControl}) {
        // Climbs from the control to its boxes, so a box counts as under the pointer while a
        // control inside it does.
        for (const Control* c = under; c; c = c->container() ? c->container()->asControl() : nullptr) {
            if (c == control)
                return true;
        }
    }
    return false;
}

bool DrawnControls::mouse(QEvent* e, QWidget* host, std::optional<Qt::CursorShape> ownPointer)
{
    if (!isMouseEvent(e->type()))
        return false;
    auto* event = static_cast<QMouseEvent*>(e);
    const QPoint where = event->position().toPoint();
    Control* target = nullptr;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A second button pressed while one is held stays with the control the first went to.
        target = pressedControl && (event->buttons() & ~event->button()) ? pressedControl : at(where);
        // With left held, pressing right leaves left in the mask, so the target stays. A press on
        // nothing stores null, and its drag and release then go to no drawn control.
        pressedControl = target;
        break;
    case QEvent::MouseMove:
        if (event->buttons() != Qt::NoButton) {
            target = pressedControl;
            break;
        }
        target = at(where);
        if (target != hoveredControl) {
            hoveredControl = target;
            // The pointer of the innermost box under it that has one, else the widget's own.
            std::optional<Qt::CursorShape> pointer = ownPointer;
            for (const Control* c = target; c; c = c->container() ? c->container()->asControl() : nullptr) {
                if (c->widget() == host)
                    break;
                if (const std::optional<Qt::CursorShape> own = c->mousePointer()) {
                    pointer = own;
                    break;
                }
            }
            if (pointer)
                host->setCursor(*pointer);
            else
                host->unsetCursor();
        }
        break;
    case QEvent::MouseButtonRelease:
        target = pressedControl;
        // Held until the last button is up, and let go before the control handles the release.
        if (event->buttons() == Qt::NoButton)
            pressedControl = nullptr;
        break;
    default:
        return false;
    }
    if (!target)
        return false;
    const QRect rect = target->shownRect();
    // The position counts from the control's corner and may lie outside it during a drag, which
    // the last argument tells.
    target->takeMouse(event->type(), *event, event->position() - QPointF(rect.topLeft()), rect.contains(where));
    event->accept();
    return true;
}

} // namespace forms
