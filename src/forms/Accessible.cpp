// Screen readers name what the teacher and the class see: the toolkit's own controls describe
// themselves, and a control that draws itself (a label, an image, a picture box) tells its role
// and words through the control, asked each time, so a caption changed is read anew.
#include "forms/Control.h"
#include "forms/Toolkit.h"

#include <QAccessibleWidget>

#include <utility>

namespace forms {
namespace {

class AccessibleControl : public QAccessibleWidget {
public:
    explicit AccessibleControl(QWidget* widget) : QAccessibleWidget(widget) {}

    QAccessible::Role role() const override
    {
        const Control* control = ControlOf(object());
        return control ? control->accessibleRole() : QAccessible::Client;
    }

    QString text(QAccessible::Text kind) const override
    {
        const Control* control = ControlOf(object());
        if (kind == QAccessible::Name && control)
            return control->accessibleName();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* describeControl(const QString&, QObject* object)
{
    const Control* control = ControlOf(object);
    if (!control || !object->isWidgetType() || control->accessibleRole() == QAccessible::Client)
        return nullptr;
    return new AccessibleControl(static_cast<QWidget*>(object));
}

} // namespace

void InstallAccessibility()
{
    static bool installed = false;
    if (!std::exchange(installed, true))
        QAccessible::installFactory(describeControl);
}

} // namespace forms
