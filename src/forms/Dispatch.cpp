#include "forms/Dispatch.h"

#include "forms/Form.h"

#include <array>

namespace forms {
namespace {

// What an event was doing, with the window's teacher name and without one.
struct EventWords {
    const char* event;
    const char* withWindow;
    const char* neutral;
};

constexpr std::array kEventWords = {
    EventWords{"opening", "open %1", "open that window"},
    EventWords{"closing", "close %1", "close that window"},
    EventWords{"starting Quillon", "start", "start"},
};

// The description of the innermost named window a failure passed through, until reported.
QString& failingDoing()
{
    static QString doing;
    return doing;
}

QString doingOf(const EventSource& source)
{
    QString doing = failingDoing();
    failingDoing().clear();
    return doing.isEmpty() ? source.describe() : doing;
}

} // namespace

namespace detail {

int eventDepth = 0;

void reportFailure(const EventSource& source, const quillon::Failure& failure)
{
    quillon::ReportFailure(failure, doingOf(source));
}

void reportUnexpected(const EventSource& source, const char* what)
{
    quillon::ReportFailure(quillon::Failure(quillon::Failure::Action::Internal, QString(), QString::fromUtf8(what)),
                           doingOf(source));
}

void noteFailingSource(const EventSource& source)
{
    if (failingDoing().isEmpty() && source.form && !source.form->teacherName().isEmpty())
        failingDoing() = source.describe();
}

} // namespace detail

QString EventSource::describe() const
{
    const QString window = form ? form->teacherName() : QString();
    for (const EventWords& words : kEventWords) {
        if (qstrcmp(event, words.event) == 0)
            return window.isEmpty() ? QString::fromLatin1(words.neutral) : QString::fromLatin1(words.withWindow).arg(window);
    }
    return window.isEmpty() ? QStringLiteral("finish that step") : QStringLiteral("finish that step on %1").arg(window);
}

} // namespace forms
