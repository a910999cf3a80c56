#include "common/Failure.h"

#include <cstdio>

namespace quillon {
namespace {

QString verb(Failure::Action action)
{
    switch (action) {
    case Failure::Action::Read: return QStringLiteral("read the file");
    case Failure::Action::Write: return QStringLiteral("save the file");
    case Failure::Action::Delete: return QStringLiteral("delete the file");
    case Failure::Action::List: return QStringLiteral("look in the folder");
    case Failure::Action::LoadPicture: return QStringLiteral("show the picture");
    case Failure::Action::ResolvePath: return QStringLiteral("use the path");
    case Failure::Action::Internal: return QStringLiteral("finish this step");
    }
    return QStringLiteral("use the file");
}

// Without a window layer (tools, early start-up) a failure is a line on stderr.
void printFailure(const Failure& failure, const QString& doing)
{
    std::fprintf(stderr, "quillon: %s\n", qPrintable(FailureMessage(failure, doing)));
}

FailureSink& sink()
{
    static FailureSink current = printFailure;
    return current;
}

} // namespace

Failure::Failure(Action action, QString file, QString reason)
    : action_(action), file_(std::move(file)), reason_(std::move(reason)),
      what_(describe().toStdString())
{
}

QString Failure::describe() const
{
    if (file_.isEmpty())
        return QStringLiteral("could not %1: %2").arg(verb(action_), reason_);
    return QStringLiteral("could not %1 %2: %3").arg(verb(action_), file_, reason_);
}

QString FailureMessage(const Failure& failure, const QString& doing)
{
    QString message = QStringLiteral("Quillon ") + failure.describe();
    if (!doing.isEmpty())
        message += QStringLiteral(" (while %1)").arg(doing);
    return message + QStringLiteral(".\nWhat was done before this stays done; the rest of that step was not carried out.");
}

void ReportFailure(const Failure& failure, const QString& doing)
{
    sink()(failure, doing);
}

FailureSink SetFailureSink(FailureSink next)
{
    FailureSink previous = sink();
    sink() = next ? std::move(next) : FailureSink(printFailure);
    return previous;
}

} // namespace quillon
