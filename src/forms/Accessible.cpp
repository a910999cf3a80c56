// Screen readers name what the teacher and the class see: the toolkit's own controls describe
// themselves; a picture box tells its role and words through the control, asked each time, so
// a caption changed is read anew; and a label or an image, drawn by its box, is a child of
// that box's widget with its own role, words and place.
#include "forms/Control.h"
#include "forms/Toolkit.h"

#include <QAccessibleWidget>

#include <algorithm>
#include <utility>

namespace forms {
namespace {

class AccessibleDrawn : public QAccessibleInterface {
public:
    explicit AccessibleDrawn(const Control& control) : control_(control) {}
    const Control& control() const { return control_; }

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        const QWidget* host = control_.shownOn();
        return host ? host->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        QWidget* host = control_.shownOn();
        return host ? QAccessible::queryAccessibleInterface(host) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? control_.accessibleName() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        const QWidget* host = control_.shownOn();
        const QRect place = control_.shownRect();
        return host ? QRect(host->mapToGlobal(place.topLeft()), place.size()) : QRect();
    }
    QAccessible::Role role() const override { return control_.accessibleRole(); }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !control_.showing();
        state.disabled = !control_.enabled();
        return state;
    }

private:
    const Control& control_;
};

// A picture box, or a window with its labels and images after its widgets.
class AccessibleControl : public QAccessibleWidget {
public:
    explicit AccessibleControl(QWidget* widget)
        : QAccessibleWidget(widget, widget->isWindow() ? QAccessible::Window : QAccessible::Client),
          host_(dynamic_cast<const DrawingHost*>(widget))
    {
    }

    QAccessible::Role role() const override
    {
        const Control* control = ControlOf(object());
        return control ? control->accessibleRole() : QAccessibleWidget::role();
    }

    QString text(QAccessible::Text kind) const override
    {
        const Control* control = ControlOf(object());
        if (kind == QAccessible::Name && control)
            return control->accessibleName();
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return QAccessibleWidget::childCount() + int(drawn().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        const auto& controls = drawn();
        return index - widgets < int(controls.size()) ? controls[std::size_t(index - widgets)]->accessible() : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* mine = dynamic_cast<const AccessibleDrawn*>(child);
        if (!mine)
            return QAccessibleWidget::indexOfChild(child);
        const auto& controls = drawn();
        const auto at = std::find(controls.begin(), controls.end(), &mine->control());
        return at == controls.end() ? -1 : QAccessibleWidget::childCount() + int(at - controls.begin());
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (QAccessibleInterface* widget = QAccessibleWidget::childAt(x, y))
            return widget;
        const auto& controls = drawn();
        for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
            if ((*control)->showing() && (*control)->accessible()->rect().contains(x, y))
                return (*control)->accessible();
        }
        return nullptr;
    }

private:
    const std::vector<Control*>& drawn() const
    {
        static const std::vector<Control*> none;
        const Container* container = host_ ? host_->drawingContainer() : nullptr;
        return container ? container->drawnControls() : none;
    }

    const DrawingHost* host_;
};

QAccessibleInterface* describeControl(const QString&, QObject* object)
{
    if (!object->isWidgetType())
        return nullptr;
    const Control* control = ControlOf(object);
    const bool described = control && control->accessibleRole() != QAccessible::Client;
    if (!described && !dynamic_cast<const DrawingHost*>(object))
        return nullptr;
    return new AccessibleControl(static_cast<QWidget*>(object));
}

} // namespace

QAccessibleInterface* Control::accessible() const
{
    if (widget_)
        return QAccessible::queryAccessibleInterface(widget_);
    if (!accessible_) {
        accessible_ = new AccessibleDrawn(*this);
        QAccessible::registerAccessibleInterface(accessible_);
    }
    return accessible_;
}

void InstallAccessibility()
{
    static bool installed = false;
    if (!std::exchange(installed, true))
        QAccessible::installFactory(describeControl);
}

} // namespace forms
