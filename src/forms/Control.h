#pragma once
// The base of every control: one toolkit widget with a name, a place and size in twips, a font,
// and mouse events that stay with the control (never reaching the window or box beneath).
// Labels and images lie under the windowed controls of their box, as the designs stack them.
#include "common/Pictures.h"
#include "forms/Dispatch.h"
#include "forms/Units.h"

#include <QAccessible>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QMouseEvent;

namespace forms {

using quillon::Picture;

class Form;
class Control;

// A left press and release on the widget make a click; the second press of a double click
// makes none, so a double click clicks once.
class Clicker {
public:
    // True for the release that makes a click.
    bool take(const QMouseEvent& mouse, const QWidget& widget);

private:
    bool pressed_ = false;
};

// A window or a picture box: something controls are placed on.
class Container {
public:
    virtual ~Container() = default;
    // The parent widget of the controls placed on it.
    virtual QWidget* host() = 0;
    virtual Form* form() = 0;
    // The picture box it is, or none for a window.
    virtual Control* asControl() { return nullptr; }
};

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    // A width or height below 0 keeps the control's natural size (an image's picture).
    void place(Container& parent, const QString& name, int left, int top, int width = -1, int height = -1);

    const QString& name() const { return name_; }
    Form* form() const { return form_; }
    Container* container() const { return parent_; }
    QWidget* widget() const { return widget_; }
    // Whether it can be seen: its own flag, and its box and window shown.
    bool showing() const { return widget_->isVisible(); }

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

    // The widget's own flag: true even while its window is hidden.
    bool visible() const;
    void setVisible(bool visible);

    void setFont(const QFont& font);
    QFont font() const;
    // In front of the other controls of its sort in its box or window.
    void bringToFront();

    QAccessibleInterface* accessible() const { return QAccessible::queryAccessibleInterface(widget_); }
    // For a picture, which the toolkit does not describe: its role and the words drawn on it.
    virtual QAccessible::Role accessibleRole() const { return QAccessible::Client; }
    virtual QString accessibleName() const { return {}; }

    std::function<void()> onClick;
    std::function<void(const MouseEvent&)> onMouseDown;
    std::function<void(const MouseEvent&)> onMouseMove;
    std::function<void(const MouseEvent&)> onMouseUp;

    // Each event of the control's widget; true when used up.
    virtual bool handleWidgetEvent(QEvent* event);

    // The step from twips to pixels of the control's window (1 before it is placed).
    DrawScale drawScale() const;
    // Draws the control afresh at its window's scale, which has just changed.
    virtual void applyScale();

protected:
    // A toolkit control makes its own clicks; the others are clicked by a press and a release
    // on them, and use up every mouse event.
    enum class Clicks { Toolkit, Own };
    enum class Layer { Lightweight, Windowed };
    Control(QWidget* widget, Clicks clicks, Layer layer = Layer::Windowed);

    void fire(const char* event, const std::function<void()>& handler);
    void fireMouse(const char* event, const std::function<void(const MouseEvent&)>& handler, const MouseEvent& e);
    // Sets the size without moving, for controls that size themselves to their content.
    void setNaturalSize(int width, int height);
    // The font set on the control, at its window's scale, if any.
    std::optional<QFont> designFont() const;
    // Its size or its window's scale changed.
    virtual void resized() {}

private:
    friend class Form;
    void takeMouse(const QMouseEvent& event);
    QRect pixelRect() const;
    QPoint boxCorner() const;
    void applyGeometry();
    void restack();

    QPointer<QWidget> widget_;
    Container* parent_ = nullptr;
    QString name_;
    Form* form_ = nullptr;
    std::optional<QFont> designFont_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    Clicks clicks_;
    Layer layer_;
    Clicker clicker_;
};

// The link from a widget to its control, cut before the control goes, so no event reaches a
// control that is not whole.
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

// A mouse event at `at` (pixels) in the twips of a window drawn at `scale`.
MouseEvent MakeMouseEvent(const QMouseEvent& event, QPointF at, const DrawScale& scale);

} // namespace forms
