#pragma once
// The base of every control: a name, a position and size in twips, its own Visible and
// Enabled flags, colours and font, and mouse events that stay with the control (they never
// reach the window or container beneath, unlike Qt's default).
#include "common/Pictures.h"
#include "forms/Dispatch.h"
#include "forms/Units.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QEvent;

namespace forms {

using quillon::Picture;

class Form;
class Control;

// A window or a picture box: something controls are placed on.
class Container {
public:
    virtual ~Container() = default;
    virtual QWidget* host() = 0;
    virtual Form* form() = 0;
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
    QWidget* widget() const { return widget_; }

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

    QColor backColor() const;
    void setBackColor(const QColor& color);
    QColor foreColor() const;
    void setForeColor(const QColor& color);
    void setFont(const QFont& font);
    QFont font() const;
    void setMousePointer(Qt::CursorShape shape);
    void setToolTipText(const QString& text);
    void bringToFront();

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
    // `passive` controls (labels, images, picture boxes) make their own clicks from press and
    // release and use up every mouse event; the others leave them to their widget.
    Control(QWidget* widget, bool passive);
    void applyGeometry();
    void moveWidget();
    void fire(const char* event, const std::function<void()>& handler);
    void fireMouse(const char* event, const std::function<void(const MouseEvent&)>& handler, const MouseEvent& e);
    // Sets the size without moving, for controls that size themselves to their content.
    void setNaturalSize(int width, int height);
    bool sizeFixed() const { return sizeFixed_; }

private:
    friend class Form;
    QPointer<QWidget> widget_;
    QString name_;
    Form* form_ = nullptr;
    std::optional<QFont> designFont_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool sizeFixed_ = false;
    bool visible_ = true;
    bool enabled_ = true;
    bool passive_;
    bool pressed_ = false;
    bool doubleClickPending_ = false;
};

// The link from a control's widget back to the control, set once the control is built and
// cut before it is destroyed, so no event reaches a control that is not whole.
class WidgetHook {
public:
    virtual ~WidgetHook() = default;
    void setOwner(Control* owner) { owner_ = owner; }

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

// A Qt mouse event in the twips of a window drawn at `scale`.
MouseEvent MakeMouseEvent(const QEvent* event, const DrawScale& scale);

} // namespace forms
