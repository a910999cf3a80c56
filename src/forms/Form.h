#pragma once
// A top-level window. Geometry is in twips; a width or height is the outer size, the client
// area that less the frame allowance. Windows are created, found and closed by the Registry.
#include "common/Pictures.h"
#include "forms/Control.h"

#include <vector>

namespace forms {

enum class BorderStyle { None, FixedSingle, FixedDialog, FixedToolWindow };
enum class StartUpPosition { Manual, CenterScreen };
enum class CloseReason { User, Program, System };

// What a frame and title bar add to the client area.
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

    virtual void Form_Load() {}
    virtual void Form_QueryUnload(CloseReason reason) {}
    virtual void Form_Click() {}
    virtual void Form_MouseMove(const MouseEvent& e) {}
    // A window whose load failed is discarded, unless it must stay in reach all the same.
    virtual bool keepsFailedLoad() const { return false; }

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    // The window as a teacher names it ("the attendance screen"), for the failures of its
    // events ("open the attendance screen"); without one, neutral words.
    const QString& teacherName() const { return teacherName_; }
    void setTeacherName(const QString& name) { teacherName_ = name; }

    // Outer place and size.
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const;
    int height() const;
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    void move(int left, int top);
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
    // This window's design picture `name` (":/design/<class>/<name>.pixels").
    Picture design(const QString& name) const;

    bool visible() const;
    // Shows and raises the window; never waits.
    void Show();
    void Hide();
    // Runs the close handler and discards the window; the next touch makes it afresh.
    void Close(CloseReason reason = CloseReason::Program);
    bool isClosed() const { return closed_; }

    QWidget* host() override;
    Form* form() override { return this; }
    QWidget* widget() const;

    // 1, unless the window with its frame does not fit the area left of the dock: then it is
    // drawn smaller in proportion, mouse positions still in twips. Decided when it is shown,
    // and again when it is shown anew or the dock's strip changes.
    DrawScale drawScale() const { return scale_; }

    // The scale that fits the area left of the dock, and a place wholly inside it (centred when
    // first shown). The dock fits itself to the whole screen.
    virtual void fitToScreen();
    // Outer size as drawn, the window manager's frame included.
    QSize outerPixels() const;
    // When the keyboard is in `control` or inside it, the window takes it, so hiding the
    // control hands it to no other box (the next in turn, its text chosen).
    void takeKeyboardFrom(const Control& control);
    // In placing order, boxes' controls included.
    const std::vector<Control*>& controls() const { return controls_; }

protected:
    // Drawn at the scale at which it fits `area`, frame included.
    void fitScaleTo(QSize area);

private:
    friend class Registry;
    friend class FormWidget;
    friend class Control;
    void adoptControl(Control* control);
    void forgetControl(Control* control);
    void setScale(DrawScale scale);
    // The window manager's frame, once known.
    QSize framePixels() const;
    // A window fitted by another frame than it got is fitted again.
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
    std::vector<Control*> controls_;
};

} // namespace forms
