#pragma once
// The controls the windows are designed with, in design terms (twips, captions, pictures with
// their paths), raising their events through Dispatch.
#include "common/Pictures.h"
#include "forms/CaptionFit.h"
#include "forms/Control.h"
#include "forms/ShownPicture.h"

#include <QStringList>
#include <QTimer>
#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QTextEdit;
class QAbstractItemView;

namespace forms {

enum class Alignment { Left, Center };
// At the top, as a design lays captions.
Qt::Alignment QtAlignment(Alignment alignment);

// A caption's look, shared by every label that wears it.
struct LabelStyle {
    QFont font;
    QColor foreColor;
    Alignment alignment = Alignment::Left;
};

// Arial bold in white, centred, over whatever lies beneath: names and titles on art.
LabelStyle WhiteBoldCentred(double points);
// The same in another colour: meals, prices and headings on art.
LabelStyle BoldCentred(double points, const QColor& colour);

// A text that is only a value; `onChange` runs whenever it changes.
class Field {
public:
    Field() = default;
    explicit Field(QString design) : text_(std::move(design)) {}
    const QString& text() const { return text_; }
    void setText(const QString& text);
    std::function<void()> onChange;

private:
    QString text_;
};

// The smallest type a name or a meal shrinks to, still read across a classroom.
inline constexpr double kLegiblePoints = 8;
// The smallest type of a name in a narrow place: the badges and bars (24 pixels high) hold two
// lines of it, not of 8 points, and a list's line holds a name of 22 letters.
inline constexpr double kNarrowNamePoints = 7.5;

// A caption over whatever lies beneath it, in plain text.
class Label : public Control {
public:
    Label();
    QString caption() const;
    void setCaption(const QString& caption);
    void setAlignment(Alignment alignment);
    void setWordWrap(bool wrap);
    QColor foreColor() const;
    void setForeColor(const QColor& color);
    void setStyle(const LabelStyle& style);
    // With shrink to fit, the largest size the caption is shown at.
    void setFont(const QFont& font);

    // The caption shows whole in the box, in the largest size down to `smallestPoints` that
    // fits (FitCaption), in the middle of the box's height.
    void setShrinkToFit(double smallestPoints = kLegiblePoints);
    // With shrink to fit, the caption keeps to one line where one line holds it in type of
    // the smallest size or more, and wraps as a label that wraps where it does not.
    void setWrapOnlyWhenCut();
    void applyScale() override;

    // The caption as drawn: its lines, its font at the window's scale, the pixels it covers.
    QString shownText() const;
    QFont shownFont() const;
    QRect shownTextRect() const;

    bool handleWidgetEvent(QEvent* event) override;

protected:
    void resized() override;

private:
    // Fitted when first shown or asked for, again after a change of caption, font, box or scale.
    const FittedCaption& fitted() const;
    void showCaption();
    void showFitted();
    void align();
    QLabel* label_;
    QString caption_;
    std::optional<double> smallestPoints_;
    mutable std::optional<FittedCaption> fitted_;
    Alignment alignment_ = Alignment::Left;
    bool wordWrap_ = true;
    bool wrapWhenCut_ = false;
};

// Shows a picture at the picture's own size, unless stretched to the control's size.
class Image : public Control {
public:
    Image();
    // Places the image with its window's design picture of the same name.
    void placeDesigned(Container& parent, const QString& name, int left, int top, int width = -1, int height = -1);
    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);
    void setStretch(bool stretch);
    void applyScale() override;
    // The pixels it draws (at the window's scale, before any stretch).
    QPixmap shownPixmap() const;
    bool handleWidgetEvent(QEvent* event) override;

    // A picture clicked is a button; either way it says the words drawn on it.
    QAccessible::Role accessibleRole() const override { return onClick ? QAccessible::Button : QAccessible::Graphic; }
    QString accessibleName() const override { return picture_.words(); }

protected:
    // A picture box keeps the size it is placed at, its picture from the corner cut at its edge.
    enum class Sizing { ToPicture, AsPlaced };
    Image(Layer layer, Sizing sizing);

private:
    void refresh();
    void showPixmap();
    Picture picture_;
    mutable ShownPicture shown_;
    Sizing sizing_;
    bool stretch_ = false;
};

// A box with a background picture that holds other controls, cut at its edge.
class PictureBox : public Image, public Container {
public:
    PictureBox();
    void setMousePointer(Qt::CursorShape shape);
    QWidget* host() override { return widget(); }
    Form* form() override { return Control::form(); }
    Control* asControl() override { return this; }

    QAccessible::Role accessibleRole() const override { return onClick ? QAccessible::Button : QAccessible::Pane; }
};

// Single-line text box; `onChange` runs for every change of its text, typed or set.
class TextBox : public Control {
public:
    TextBox();
    QString text() const;
    void setText(const QString& text);
    void setAlignment(Alignment alignment);
    void setFocus();
    std::function<void()> onChange;
    // Each character typed (not pasted or set) before the box takes it: the handler may change
    // it, or set 0 to keep it out.
    std::function<void(int& keyAscii)> onKeyPress;
    // While the box holds a placeholder it was given, the first typing (a character,
    // Backspace, Delete, a paste) replaces the whole text.
    void setPlaceholderRule(std::function<bool(const QString&)> isPlaceholder);

private:
    QLineEdit* edit_;
};

// Multi-line text box with a vertical scroll bar; Tab and Shift+Tab move the keyboard on.
class TextArea : public Control {
public:
    TextArea();
    QString text() const;
    void setText(const QString& text);
    void setAlignment(Alignment alignment);
    void setLocked(bool locked);
    std::function<void()> onChange;

private:
    void alignAll();
    QTextEdit* edit_;
    Alignment alignment_ = Alignment::Left;
};

// The lines of a list, one chosen at a time. Click comes from a press and a release on one line
// (once for a double click), a key that moves the choice, or code setting it; a drag over the
// lines clicks none.
class ListBox : public Control {
public:
    ListBox();
    void addItem(const QString& item);
    void addItem(const QString& item, int index);
    void removeItem(int index);
    void clear();
    int listCount() const;
    QString list(int index) const;
    QStringList items() const;
    // -1 for none. Setting it to another item raises Click; removing the chosen line leaves none.
    int listIndex() const;
    void setListIndex(int index);
    QString text() const;
    // Each item shows whole on its line, in the largest type down to `smallestPoints` that fits,
    // else cut at its end with an ellipsis; the lines are one height and show whole.
    void setShrinkToFit(double smallestPoints);
    void applyScale() override;

protected:
    void resized() override;

private:
    std::optional<QFont> fittedFont(const QString& item) const;
    void fitItem(int index);
    void fitItems();
    void showWholeLines();
    QListWidget* list_;
    std::optional<double> smallestPoints_;
    int designedHeight_ = 0; // pixels, as placed
};

// As high as the toolkit makes an item of one line in the view's type.
int OneLineHeight(const QAbstractItemView& view);

// Raises `onTimer` every interval while enabled; an interval of 0 never fires.
class Timer {
public:
    Timer();
    void place(Container& parent, const QString& name, int intervalMs, bool enabled);
    int interval() const { return interval_; }
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // An enabled timer without a handler stops waking the program at its first tick.
    bool ticking() const { return timer_.isActive(); }
    const QString& name() const { return name_; }
    std::function<void()> onTimer;

private:
    void apply();
    QTimer timer_;
    QString name_;
    Form* form_ = nullptr;
    int interval_ = 0;
    bool enabled_ = false;
};

} // namespace forms
