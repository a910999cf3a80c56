#include "forms/Dispatch.h"

#include "forms/Form.h"

namespace forms {
namespace detail {

int eventDepth = 0;

void reportFailure(const EventSource& source, const quillon::Failure& failure)
{
    quillon::ReportFailure(failure, source.describe());
}

void reportUnexpected(const EventSource& source, const char* what)
{
    quillon::ReportFailure(quillon::Failure(quillon::Failure::Action::Internal, QString(), QString::fromUtf8(what)),
                           source.describe());
}

} // namespace detail

QString EventSource::describe() const
{
    QString text = QString::fromLatin1(event);
    if (control)
        text += QStringLiteral(" of %1").arg(*control);
    if (form)
        text += QStringLiteral(" in the window \"%1\"").arg(form->caption().isEmpty() ? form->className() : form->caption());
    return text;
}

} // namespace forms
