#include "common/Failure.h"

#include "common/ProgramFolder.h"

#include <QSet>

#include <algorithm>
#include <cstdio>
#include <vector>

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
void printFailure(const Failure& failure, const QString& doing, const QString& outcome)
{
    std::fprintf(stderr, "quillon: %s\n", qPrintable(FailureMessage(failure, doing, outcome)));
}

FailureSink& sink()
{
    static FailureSink current = printFailure;
    return current;
}

// Failures already told that repeat on their own, so each is told once until the program
// restarts.
QSet<QString>& toldAlready()
{
    static QSet<QString> told;
    return told;
}

// A missing picture (under a moving mouse, on every repaint) and a file the program went on
// without (a count recounted at every look) repeat on their own, so they are told once. A failed
// save or delete, and a step the failure stopped, come from the teacher's own try: a second try
// that fails must say so again, never be silently taken for done.
bool toldOnce(const Failure& failure, const QString& outcome)
{
    if (failure.action() == Failure::Action::Write || failure.action() == Failure::Action::Delete)
        return false;
    return failure.action() == Failure::Action::LoadPicture || outcome != StepStoppedOutcome();
}

QString repeatKey(const Failure& failure, const QString& doing)
{
    return QString::number(static_cast<int>(failure.action())) + QLatin1Char('\n') + failure.file() + QLatin1Char('\n')
        + doing + QLatin1Char('\n') + (failure.file().isEmpty() ? failure.reason() : QString());
}

// Long texts (a whole file's contents in a reason) are cut so the message stays a few lines.
constexpr qsizetype kLongestReason = 200;
constexpr qsizetype kLongestPath = 120;
constexpr qsizetype kLongestDoing = 100;

constexpr QChar kReplacementMark(0xFFFD);

// One line of a message: its line breaks and tabs are blanks.
QString readableLine(QString text)
{
    for (QChar& c : text) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    }
    return ReadableText(text);
}

// What happened to the file, in a sentence whose subject is the file: "X is missing".
QString whatHappened(const Failure& failure)
{
    const QString file = ShownPath(failure.file());
    const QString reason = CutShort(readableLine(failure.reason()), kLongestReason);
    if (file.isEmpty())
        return failure.action() == Failure::Action::Internal ? QStringLiteral("something went wrong (%1)").arg(reason) : reason;
    if (reason.startsWith(QLatin1String("it ")))
        return file + reason.mid(2);
    switch (failure.action()) {
    case Failure::Action::Read: return QStringLiteral("%1 could not be read (%2)").arg(file, reason);
    case Failure::Action::Write: return QStringLiteral("%1 could not be saved (%2)").arg(file, reason);
    case Failure::Action::Delete: return QStringLiteral("%1 could not be deleted (%2)").arg(file, reason);
    case Failure::Action::List: return QStringLiteral("the folder %1 could not be read (%2)").arg(file, reason);
    case Failure::Action::LoadPicture: return QStringLiteral("the picture %1 could not be shown (%2)").arg(file, reason);
    case Failure::Action::ResolvePath: return QStringLiteral("%1 could not be used (%2)").arg(file, reason);
    case Failure::Action::Internal: break;
    }
    return QStringLiteral("%1: %2").arg(file, reason);
}

} // namespace

QString CutShort(const QString& text, qsizetype longest)
{
    if (text.size() <= longest)
        return text;
    qsizetype kept = longest - 1;
    // An emoji is two halves; a cut between them would leave half a character.
    if (kept > 0 && text[kept - 1].isHighSurrogate() && text[kept].isLowSurrogate())
        --kept;
    return text.left(kept) + QChar(0x2026);
}

QString ReadableText(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool pairStart = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (pairStart) {
            ++i;
            continue;
        }
        const bool control = c.category() == QChar::Other_Control && c != QLatin1Char('\n') && c != QLatin1Char('\t');
        if (control || c.isSurrogate())
            text[i] = kReplacementMark;
    }
    return text;
}

QString ShownPath(const QString& file)
{
    if (file.startsWith(QLatin1Char(':')))
        return CutShort(file, kLongestPath); // a picture built into the program
    QString shown = file;
    const QString folder = ProgramFolder() + QLatin1Char('/');
    if (shown.startsWith(folder))
        shown.remove(0, folder.size());
    shown.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const QStringList parts = shown.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    shown = parts.join(QLatin1Char('\\'));
    // A long path keeps its front, the folder it is in, and its end, which names the file.
    if (shown.size() > kLongestPath) {
        QString front = shown.left(kLongestPath / 2);
        QString end = shown.right(kLongestPath - front.size() - 1);
        // An emoji is two halves; a cut between them would leave half a character.
        if (front.back().isHighSurrogate())
            front.chop(1);
        if (end.front().isLowSurrogate())
            end.remove(0, 1);
        shown = front + QChar(0x2026) + end;
    }
    return readableLine(shown);
}

namespace {

// The named steps running now, innermost last.
std::vector<TeacherStep>& runningSteps()
{
    static std::vector<TeacherStep> steps;
    return steps;
}

TeacherStep innermostNamedStep()
{
    const std::vector<TeacherStep>& steps = runningSteps();
    const auto named = std::find_if(steps.rbegin(), steps.rend(), [](const TeacherStep& step) { return step.named(); });
    return named == steps.rend() ? TeacherStep{} : *named;
}

} // namespace

NamedStep::NamedStep(TeacherStep step)
{
    runningSteps().push_back(std::move(step));
}

NamedStep::~NamedStep()
{
    runningSteps().pop_back();
}

TeacherStep CurrentStep()
{
    return innermostNamedStep();
}

Failure::Failure(Action action, QString file, QString reason)
    : action_(action), file_(std::move(file)), reason_(std::move(reason)), step_(innermostNamedStep()),
      what_(describe().toStdString())
{
}

QString Failure::describe() const
{
    if (file_.isEmpty())
        return QStringLiteral("could not %1: %2").arg(verb(action_), reason_);
    return QStringLiteral("could not %1 %2: %3").arg(verb(action_), file_, reason_);
}

QString StepStoppedOutcome()
{
    return QStringLiteral("What was done before this stays done; the rest of that step was not carried out.");
}

QString FailureMessage(const Failure& failure, const QString& doing, const QString& outcome)
{
    const QString what =
        doing.isEmpty() ? QStringLiteral("finish that step") : CutShort(readableLine(doing), kLongestDoing);
    QString message = QStringLiteral("Quillon could not %1: %2.").arg(what, whatHappened(failure));
    if (!outcome.isEmpty())
        message += QLatin1Char('\n') + ReadableText(outcome);
    return message;
}

void ReportFailure(const Failure& failure, const QString& doing, const QString& outcome)
{
    if (toldOnce(failure, outcome)) {
        const QString key = repeatKey(failure, doing);
        if (toldAlready().contains(key))
            return;
        toldAlready().insert(key);
    }
    sink()(failure, doing, outcome);
}

FailureSink RedirectFailures(FailureSink next)
{
    FailureSink previous = sink();
    sink() = next ? std::move(next) : FailureSink(printFailure);
    return previous;
}

FailureSink SetFailureSink(FailureSink next)
{
    FailureSink previous = RedirectFailures(std::move(next));
    // A new listener has been told nothing yet.
    toldAlready().clear();
    return previous;
}

} // namespace quillon
