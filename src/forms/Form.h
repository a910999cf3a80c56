#pragma once
// A top-level window. Geometry is in twips; where a window's width or height is given it is
// the outer size, frame and title bar included, and the client area is that less the frame
// allowance. Windows are created, found and closed through the Registry.
#include "common/Pictures.h"
#include "forms/Control.h"

#include <vector>

namespace forms {

enum class BorderStyle { None, FixedSingle, FixedDialog, FixedToolWindow };
enum class StartUpPosition { Manual, CenterScreen };
// Why a window is being closed: the user's close box, the program, or the system ending it.
enum class CloseReason { User, Program, System };

// What a frame and title bar add to the client area, in twips.
inline constexpr int kFrameWidthTwips = 90;
inline constexpr int kFrameHeightTwips = 465;

class FormWidget;

class Form : public Container {
public:
    explicit Form(QString className);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& className() const { return className_; }

    // Events a window may handle.
    virtual void Form_Load() {}
    virtual void Form_QueryUnload(CloseReason reason) {}
    virtual void Form_Click() {}
    virtual void Form_MouseDown(const MouseEvent& e) {}
    virtual void Form_MouseMove(const MouseEvent& e) {}
    virtual void Form_MouseUp(const MouseEvent& e) {}
    // A window whose load failed is discarded, unless it must stay in reach all the same.
    virtual bool keepsFailedLoad() const { return false; }

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    // The window as a teacher names it ("the attendance screen"). A failure in one of its
    // events tells what the program was doing in those words ("open the attendance screen");
    // a window without one is spoken of in neutral words.
    const QString& teacherName() const { return teacherName_; }
    void setTeacherName(const QString& name) { teacherName_ = name; }

    // Outer position and size, in twips.
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const;
    int height() const;
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    void move(int left, int top);
    // Client area, in twips.
    int clientWidth() const { return clientWidth_; }
    int clientHeight() const { return clientHeight_; }
    void setClientSize(int width, int height);

    void setBorderStyle(BorderStyle style);
    BorderStyle borderStyle() const { return borderStyle_; }
    void setStartUpPosition(StartUpPosition position) { startUpPosition_ = position; }
    void setTopmost(bool topmost);
    bool topmost() const { return topmost_; }
    void setMinButton(bool on);

    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);
    void setBackColor(const QColor& color);
    // This window's design picture `name` (":/design/<class>/<name>.pixels").
    Picture design(const QString& name) const;

    bool visible() const;
    // Shows and raises the window; never waits.
    void Show();
    void Hide();
    // Runs the close handler and discards the window; the next touch creates it afresh.
    void Close(CloseReason reason = CloseReason::Program);
    bool isClosed() const { return closed_; }

    QWidget* host() override;
    Form* form() override { return this; }
    QWidget* widget() const;

    // How the window's twips are drawn: at a factor of 1, unless the window with its frame does
    // not fit the area windows are placed in (the screen left of the dock); then the whole
    // window, every control, font and picture in proportion, is drawn smaller to fit, and mouse
    // positions still come in twips. Decided when the window is shown, as it stands then, and
    // again only when it is shown anew or the dock's strip changes.
    DrawScale drawScale() const { return scale_; }

    // For the dock, which stands at the screen's right edge: the strip from the window's left
    // edge to the screen's right edge is its own from now on. Window managers are told, as a
    // panel tells them, and the windows shown are fitted and moved left of it at once. Called
    // again whenever the window's width or place changes; the strip is given back when the
    // window goes.
    void keepStripToRightEdge();
    // When the keyboard is in `control` or a control inside it, the window itself takes it:
    // hiding the control then hands it to no other box (the next one in turn, its text chosen).
    void takeKeyboardFrom(const Control& control);
    // The controls placed on the window or its boxes, in placing order.
    const std::vector<Control*>& controls() const { return controls_; }

private:
    friend class Registry;
    friend class FormWidget;
    friend class Control;
    void adoptControl(Control* control);
    void forgetControl(Control* control);
    // Draws the window and every control afresh at `scale`, when it differs.
    void setScale(DrawScale scale);
    // The scale that fits the area, a place wholly inside it (centred at the first showing).
    void fitToArea();
    // The window keeping the strip stands with its right edge on the screen's right edge, in
    // the middle of the screen's height.
    void standAtRightEdge();
    QPoint rightEdgePlace() const;
    // Moved from outside (the window manager, a person dragging it), the window keeping the
    // strip goes back to the right edge once the move is done.
    void returnToRightEdge();
    void announceStrip();
    void fitOtherShownWindows();
    QSize outerPixels() const;
    // What the frame adds to the client area, in pixels: the window manager's, once known.
    QSize framePixels() const;
    // The window's frame is on the screen: a window fitted by another frame is fitted again.
    void frameShown();
    void applyFlags();
    void applyGeometry();
    int frameWidth() const;
    int frameHeight() const;

    QString className_;
    FormWidget* widget_;
    QString caption_;
    QString teacherName_;
    Picture picture_;
    int left_ = 0, top_ = 0;
    int clientWidth_ = 4800, clientHeight_ = 3600;
    BorderStyle borderStyle_ = BorderStyle::FixedSingle;
    StartUpPosition startUpPosition_ = StartUpPosition::CenterScreen;
    bool topmost_ = false;
    bool minButton_ = false;
    bool placed_ = false;
    bool closed_ = false;
    DrawScale scale_;
    // The dock: placed by itself at the screen's edge, outside the area the others are fitted to.
    bool keepsStrip_ = false;
    bool returning_ = false;
    // Every control placed on the window or its boxes, drawn afresh when the scale changes.
    std::vector<Control*> controls_;
};

} // namespace forms
