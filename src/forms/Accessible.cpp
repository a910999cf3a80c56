// Screen readers: the toolkit's controls describe themselves; a picture says its role and the
// words drawn on it, asked of the control each time.
#include "forms/Control.h"
#include "forms/Toolkit.h"

#include <QAccessibleWidget>

#include <utility>

namespace forms {
namespace {

class AccessiblePicture : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    QAccessible::Role role() const override
    {
        const Control* control = ControlOf(object());
        return control ? control->accessibleRole() : QAccessibleWidget::role();
    }
    QString text(QAccessible::Text kind) const override
    {
        const Control* control = ControlOf(object());
        return kind == QAccessible::Name && control ? control->accessibleName() : QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* describePicture(const QString&, QObject* object)
{
    const Control* control = object->isWidgetType() ? ControlOf(object) : nullptr;
    if (!control || control->accessibleRole() == QAccessible::Client)
        return nullptr;
    return new AccessiblePicture(static_cast<QWidget*>(object));
}

} // namespace

void InstallAccessibility()
{
    static bool installed = false;
    if (!std::exchange(installed, true))
        QAccessible::installFactory(describePicture);
}

} // namespace forms
