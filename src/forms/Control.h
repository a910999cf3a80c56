#pragma once
// The base of every control: a name, a position and size in twips, its own Visible and Enabled
// flags and font, and mouse events that stay with the control (they never reach the window or
// box beneath, unlike the toolkit's default).
//
// A windowed control (picture box, text box, list, button) is a toolkit widget of its own. A
// label or an image is drawn by the widget of its window or box, as the designs' lightweight
// controls are: a board of 31 panels would otherwise be some two hundred widgets. So they lie
// under the windowed controls of the same window or box; among controls of one sort the one
// placed later lies in front.
#include "common/Pictures.h"
#include "forms/Dispatch.h"
#include "forms/Units.h"

#include <QAccessible>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QAccessibleInterface;
class QMouseEvent;
class QPainter;

namespace forms {

using quillon::Picture;

class Form;
class Control;

// A window or a picture box: something controls are placed on.
class Container {
public:
    Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    virtual ~Container();
    // The widget the controls placed on it are children of, and the labels and images on it
    // are drawn by.
    virtual QWidget* host() = 0;
    virtual Form* form() = 0;
    // The picture box it is, or none for a window.
    virtual Control* asControl() { return nullptr; }

    // The labels and images on it, back to front.
    const std::vector<Control*>& drawnControls() const { return drawn_; }
    // Draws them where `area` (in the host's pixels) needs it.
    void paintDrawn(QPainter& painter, const QRect& area) const;
    // A mouse event on the host goes to the label or image under it, and while a button is held
    // to the one its press went to; true when one took it.
    bool routeMouse(const QMouseEvent& mouse);
    // The host's type changed: captions drawn in it are fitted again.
    void fontChanged();

private:
    friend class Control;
    Control* drawnAt(QPoint at) const;
    std::vector<Control*> drawn_;
    Control* holder_ = nullptr;
};

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    // Puts the control on its window or picture box with its design name and geometry.
    // A width or height below 0 keeps the control's natural size (an image's picture).
    void place(Container& parent, const QString& name, int left, int top, int width = -1, int height = -1);

    const QString& name() const { return name_; }
    Form* form() const { return form_; }
    // The window or picture box it is placed on.
    Container* container() const { return parent_; }
    // Its own widget; none for a label or an image.
    QWidget* widget() const { return widget_; }
    // The widget it is seen on and the pixels it covers there: its own, whole, or for a label
    // or an image its box's (or window's) and its place on it.
    QWidget* shownOn() const;
    QRect shownRect() const;
    // Whether it can be seen: its own flag, and its box and window shown.
    bool showing() const;

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    void move(int left, int top);
    void move(int left, int top, int width, int height);

    // The control's own flag: true even while its window is hidden.
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    void setFont(const QFont& font);
    QFont font() const;
    // In front of the other controls of its sort in its box or window.
    void bringToFront();

    // What a screen reader says the control is, and the words it shows (a caption, or the
    // words drawn on its picture).
    virtual QAccessible::Role accessibleRole() const { return QAccessible::Client; }
    virtual QString accessibleName() const { return {}; }

    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void(const MouseEvent&)> onMouseDown;
    std::function<void(const MouseEvent&)> onMouseMove;
    std::function<void(const MouseEvent&)> onMouseUp;

    // Called by the control's widget for each of its events; true when the event is used up.
    bool handleWidgetEvent(QEvent* event);
    // What a screen reader is given for it: its widget's, or one of its own for a label or an
    // image, a child of its box's.
    QAccessibleInterface* accessible() const;
    // Draws a control that draws itself (a label, an image, a box's picture).
    virtual void paint(QPainter& painter) { (void)painter; }

    // The step from twips to pixels of the control's window (1 before it is placed).
    DrawScale drawScale() const;
    // Draws the control afresh at its window's scale, which has just changed.
    virtual void applyScale();

protected:
    // How a control takes the mouse: a toolkit control makes its own clicks from the events
    // its widget gets; the others are clicked by a press and a release on them, and use up
    // every mouse event.
    enum class Clicks { Toolkit, Own };
    // Where it stacks: labels and images lie under the windowed controls.
    enum class Layer { Lightweight, Windowed };
    // A windowed control with its widget.
    Control(QWidget* widget, Clicks clicks);
    // A lightweight control, drawn by its box.
    Control();

    void applyGeometry();
    void fire(const char* event, const std::function<void()>& handler);
    void fireMouse(const char* event, const std::function<void(const MouseEvent&)>& handler, const MouseEvent& e);
    // Sets the size without moving, for controls that size themselves to their content.
    void setNaturalSize(int width, int height);
    bool sizeFixed() const { return sizeFixed_; }
    // A control that draws itself shows its box afresh.
    void redraw();
    // Whether it and its box are enabled: a disabled one is drawn greyed.
    bool enabledShown() const;
    // The type it is drawn in: its own at its window's scale, else its box's.
    QFont drawingFont() const;
    // Its box changed size (or its window's scale): a label fits its caption again.
    virtual void resized() {}
    // Its words changed: a screen reader is told.
    void accessibleNameChanged();

private:
    friend class Form;
    friend class Container;
    bool takeMouse(QEvent::Type type, const QMouseEvent& event, QPointF at);
    QRect pixelRect() const;
    // Where its box's corner lies in its window, in twips.
    QPoint boxCorner() const;
    void restack();
    bool windowed() const { return layer_ == Layer::Windowed; }
    void leaveContainer();

    QPointer<QWidget> widget_;
    // Where a drawn control was last drawn, to draw that place afresh when it moves.
    QRect drawnRect_;
    mutable QAccessibleInterface* accessible_ = nullptr;
    Container* parent_ = nullptr;
    QString name_;
    Form* form_ = nullptr;
    std::optional<QFont> designFont_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool sizeFixed_ = false;
    bool visible_ = true;
    bool enabled_ = true;
    Clicks clicks_;
    Layer layer_;
    bool pressed_ = false;
    bool inDoubleClick_ = false;
};

// A widget that labels and images are drawn on: a window's, or a picture box's.
class DrawingHost {
public:
    virtual ~DrawingHost() = default;
    virtual Container* drawingContainer() const = 0;
};

// The link from a control's widget back to the control, set once the control is built and
// cut before it is destroyed, so no event reaches a control that is not whole.
class WidgetHook {
public:
    virtual ~WidgetHook() = default;
    void setOwner(Control* owner) { owner_ = owner; }
    Control* owner() const { return owner_; }

protected:
    Control* owner_ = nullptr;
};

// Wraps a Qt widget class so its events reach the owning control first.
template <class Base>
class Hooked : public Base, public WidgetHook {
public:
    Hooked() { this->setMouseTracking(true); }

protected:
    bool event(QEvent* event) override
    {
        if (owner_ && owner_->handleWidgetEvent(event))
            return true;
        return Base::event(event);
    }
};

// The control a widget belongs to, if any.
Control* ControlOf(const QObject* widget);

// A Qt mouse event at `at` (pixels) in the twips of a window drawn at `scale`.
MouseEvent MakeMouseEvent(const QMouseEvent& event, QPointF at, const DrawScale& scale);

} // namespace forms
