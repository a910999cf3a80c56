#include "forms/MousePlacement.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>

#include <cmath>

namespace forms {
namespace {

bool isMouseEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove ||
           type == QEvent::MouseButtonRelease;
}

// The two positions of an event the window has not moved under differ only by rounding.
bool samePlace(QPointF a, QPointF b)
{
    constexpr double kRounding = 0.5;
    return std::abs(a.x() - b.x()) <= kRounding && std::abs(a.y() - b.y()) <= kRounding;
}

// A press, or the mouse passing over, where the window no longer is. With a button held the
// window has the pointer, and a release or drag goes where its press went.
bool fallsOffWindow(const QMouseEvent& mouse, const QWindow& window, QPointF at)
{
    const bool press = mouse.type() == QEvent::MouseButtonPress || mouse.type() == QEvent::MouseButtonDblClick;
    const bool otherButtonHeld = (mouse.buttons() & ~mouse.button()) != Qt::NoButton;
    const bool passingOver = mouse.type() == QEvent::MouseMove && mouse.buttons() == Qt::NoButton;
    return ((press && !otherButtonHeld) || passingOver) && !QRectF(QPointF(0, 0), window.size()).contains(at);
}

// The event at another place; a double click's press stays one, so the toolkit pairs them.
class PlacedMouseEvent : public QMouseEvent {
public:
    PlacedMouseEvent(const QMouseEvent& made, QPointF at)
        : QMouseEvent(made.type(), at, at, made.globalPosition(), made.button(), made.buttons(), made.modifiers(),
                      made.pointingDevice())
    {
        m_doubleClick = made.flags().testFlag(Qt::MouseEventCreatedDoubleClick);
        setTimestamp(made.timestamp());
    }
};

} // namespace

void MousePlacement::watch(QWindow* window)
{
    if (window)
        window->installEventFilter(this);
}

bool MousePlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (!isMouseEvent(event->type()))
        return false;
    auto* window = qobject_cast<QWindow*>(watched);
    if (!window)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPointF at = window->mapFromGlobal(mouse->globalPosition());
    if (fallsOffWindow(*mouse, *window, at)) {
        event->accept();
        return true;
    }
    if (samePlace(at, mouse->position()))
        return false;
    // Routed by the toolkit as any other event from its place now.
    PlacedMouseEvent placed(*mouse, at);
    QCoreApplication::sendEvent(window, &placed);
    event->setAccepted(placed.isAccepted());
    return true;
}

} // namespace forms
