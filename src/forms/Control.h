#pragma once
// The base of every control: a name, a position and size in twips, its own Visible and
// Enabled flags and font, and mouse events that stay with the control (they never reach the
// window or container beneath, unlike Qt's default).
//
// Most controls are Qt widgets. Labels, images and picture boxes have no widget of their own:
// the window or picture box they are placed on draws them and hands them the mouse events that
// fall on them (DrawnControls.h), as a board of a hundred pictures costs one widget, not a
// hundred. A control with a widget placed in a drawn box lies on the widget of the window or
// box that draws it, moved, hidden and disabled with the drawn boxes it lies in.
#include "common/Pictures.h"
#include "forms/Dispatch.h"
#include "forms/DrawnControls.h"
#include "forms/Units.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QMouseEvent;
class QPainter;

namespace forms {

using quillon::Picture;

class Form;
class Control;

// A window or a picture box: something controls are placed on.
class Container {
public:
    virtual ~Container() = default;
    // The widget the controls placed on it are drawn on.
    virtual QWidget* host() = 0;
    virtual Form* form() = 0;
    // The picture box it is, or none for a window.
    virtual Control* asControl() { return nullptr; }
    // It takes a widget of its own, if it has none (the boxes it lies in first), and the
    // controls with widgets that lie in it move onto it.
    virtual void holdWidgets() {}
    // The controls placed on it that it draws.
    DrawnControls& drawn() { return drawn_; }

private:
    DrawnControls drawn_;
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
    // The control's own widget; none for a label or an image.
    QWidget* widget() const { return widget_; }
    // The widget the control is seen on (its own, or for a drawn control, the widget of the box
    // or window that draws it) and the pixels it covers there.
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
    // Above the other controls of its box or window that are drawn alike (drawn controls stay
    // under the controls with widgets of their own, as the designs have them).
    void bringToFront();
    // The mouse pointer shown over it, where it has one of its own.
    virtual std::optional<Qt::CursorShape> mousePointer() const { return std::nullopt; }
    // The picture it shows, for a control that shows one.
    virtual const Picture* pictureShown() const { return nullptr; }

    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void(const MouseEvent&)> onMouseDown;
    std::function<void(const MouseEvent&)> onMouseMove;
    std::function<void(const MouseEvent&)> onMouseUp;

    // Called by the control's widget for each of its events; true when the event is used up.
    bool handleWidgetEvent(QEvent* event);

    // The step from twips to pixels of the control's window (1 before it is placed).
    DrawScale drawScale() const;
    // Draws the control afresh at its window's scale, which has just changed.
    virtual void applyScale();

protected:
    // A control with a widget of its own. `passive` ones make their own clicks from press and
    // release and use up every mouse event; the others leave them to their widget.
    Control(QWidget* widget, bool passive);
    // A control its box or window draws: passive, with no widget.
    Control();
    // A drawn control takes a widget of its own from now on (a picture box given a border, or
    // holding a control with a widget that reaches past its edge); the widgets lying in it move
    // onto it.
    void takeWidget(QWidget* widget);
    // A drawn box that goes (`asBox`, the box it is): the widgets lying in it are left on their
    // window, hidden.
    void letGoOfWidgets(const Container* asBox);
    // The controls it draws inside itself, for a drawn control that holds others.
    virtual DrawnControls* drawnInside() { return nullptr; }

    // Draws a drawn control at `box`, its pixels in the widget that draws it, where `region` of
    // that widget is drawn afresh.
    virtual void paint(QPainter& painter, const QRect& box, const QRegion& region)
    {
        (void)painter;
        (void)box;
        (void)region;
    }
    // The part of `box` a drawn control covers in opaque pixels, whatever lies beneath: its
    // window's background is not drawn there first.
    virtual QRect opaquePart(const QRect& box)
    {
        (void)box;
        return {};
    }
    // A drawn control's font, colours or pixels changed: drawn again.
    void redraw();
    // A drawn control's box changed size (or its window's scale): a label fits its caption
    // again.
    virtual void resized() {}

    void applyGeometry();
    void fire(const char* event, const std::function<void()>& handler);
    void fireMouse(const char* event, const std::function<void(const MouseEvent&)>& handler, const MouseEvent& e);
    // Sets the size without moving, for controls that size themselves to their content.
    void setNaturalSize(int width, int height);
    bool sizeFixed() const { return sizeFixed_; }
    // The font it is drawn in: its own, at its window's scale, or its box's or window's.
    QFont drawnFont() const;
    // The colours its box or window draws with.
    QPalette hostPalette() const;

private:
    friend class Form;
    friend class DrawnControls;
    // A mouse event at `at` (pixels from the control's corner); `inside` when the pointer is
    // over the control.
    bool takeMouse(QEvent::Type type, const QMouseEvent& event, QPointF at, bool inside);
    QRect pixelRect() const;
    // Where the drawn boxes it lies in put its box's corner in the widget that draws it.
    QPoint hostOffset() const;
    // Its own flag and those of the drawn boxes it lies in.
    bool visibleInBoxes() const;
    bool enabledInBoxes() const;
    // `flag` set on it and on each drawn box it lies in.
    bool setInBoxes(bool Control::*flag) const;
    // Whether it lies in `box`, directly or through drawn boxes inside it.
    bool liesIn(const Control* box) const;
    // For a drawn box: the controls with widgets that lie in it.
    std::vector<Control*> widgetsLyingIn() const;
    // A control with a widget: its widget on its box's or window's, where its drawn boxes put
    // it, shown and enabled as they are. A drawn box cuts nothing: a widget reaching past one's
    // edge makes the boxes it lies in take widgets of their own.
    void rehost();
    // A drawn box moved, or was hidden, shown, enabled or disabled: the widgets lying in it
    // follow.
    void widgetsFollow();
    // Puts the control where its twips say, at its window's scale.
    void reposition(bool resized);
    // Drawn controls: the box or window that draws it is gone.
    void detach() { parent_ = nullptr; }

    QPointer<QWidget> widget_;
    Container* parent_ = nullptr;
    QString name_;
    Form* form_ = nullptr;
    std::optional<QFont> designFont_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool sizeFixed_ = false;
    bool visible_ = true;
    bool enabled_ = true;
    bool passive_;
    // A drawn box that controls with widgets lie in.
    bool holdsWidgets_ = false;
    bool pressed_ = false;
    bool doubleClickPending_ = false;
};

// The link from a control's widget back to the control, set once the control is built and
// cut before it is destroyed, so no event reaches a control that is not whole.
class WidgetHook {
public:
    virtual ~WidgetHook() = default;
    virtual void setOwner(Control* owner) { owner_ = owner; }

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

// A Qt mouse event at `at` (pixels) in the twips of a window drawn at `scale`.
MouseEvent MakeMouseEvent(const QMouseEvent& event, QPointF at, const DrawScale& scale);

} // namespace forms
