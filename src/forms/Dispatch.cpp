/*
 * Turns a failure inside an event handler into words a teacher can read and passes them to
 * ReportFailure. An event source becomes a step, made of its window's teacher name and the kind of
 * event, unless the failure brings a named step of its own. The step is then matched against two
 * tables, first by event and then by what failed, and the window's name is filled in where there
 * is one.
 */
#include "forms/Dispatch.h"

#include "forms/Form.h"

#include <array>

namespace forms {
namespace {

using quillon::Failure;

// What an event was doing by its kind, with the window's teacher name and without.
struct EventWords {
    const char* event;
    const char* withWindow;
    const char* neutral;
};

// The event text must match the one given in EventSource exactly; an event not listed here is
// described by its failure instead.
constexpr std::array kEventWords = {
    EventWords{"opening", "open %1", "open that window"},
    EventWords{"closing", "close %1", "close that window"},
    EventWords{"starting Quillon", "start", "start"},
};

// What any other event (a click, a drag, a timer) was doing, by what failed in it.
struct FailureWords {
    Failure::Action action;
    const char* withWindow;
    const char* neutral;
};

// A click that fails with Write on a window called "the roster" reads "save the changes on the
// roster", and without a window name "save the changes".
constexpr std::array kFailureWords = {
    FailureWords{Failure::Action::Read, "read a file for %1", "read a file"},
    FailureWords{Failure::Action::Write, "save the changes on %1", "save the changes"},
    FailureWords{Failure::Action::Delete, "delete a file for %1", "delete a file"},
    FailureWords{Failure::Action::List, "look in a folder for %1", "look in a folder"},
    FailureWords{Failure::Action::LoadPicture, "show a picture on %1", "show a picture"},
    FailureWords{Failure::Action::ResolvePath, "find a file for %1", "find a file"},
    FailureWords{Failure::Action::Internal, "finish that step on %1", "finish that step"},
};

QString fill(const char* withWindow, const char* neutral, const QString& window)
{
    return window.isEmpty() ? QString::fromLatin1(neutral) : QString::fromLatin1(withWindow).arg(window);
}

// "open the points bank"
QString stepWords(const quillon::TeacherStep& step, Failure::Action action)
{
    // Words given by the step itself win over both tables.
    if (!step.words.isEmpty())
        return step.words;
    // The event comes before the failure: a window that cannot read a file while opening is told
    // as "open", not as "read a file".
    for (const EventWords& words : kEventWords) {
        if (step.event == QLatin1String(words.event))
            return fill(words.withWindow, words.neutral, step.window);
    }
    for (const FailureWords& words : kFailureWords) {
        if (words.action == action)
            return fill(words.withWindow, words.neutral, step.window);
    }
    // Reached by an action that has no row in the table.
    return fill("finish that step on %1", "finish that step", step.window);
}

quillon::TeacherStep stepToTell(const EventSource& source, const Failure& failure)
{
    return failure.step().named() ? failure.step() : detail::stepOf(source);
}

} // namespace

namespace detail {

int eventDepth = 0;

quillon::TeacherStep stepOf(const EventSource& source)
{
    // The words stay empty, so stepWords picks them from the tables.
    return {QString(), source.form ? source.form->teacherName() : QString(), QString::fromLatin1(source.event)};
}

void reportFailure(const EventSource& source, const Failure& failure)
{
    quillon::ReportFailure(failure, stepWords(stepToTell(source, failure), failure.action()),
                           quillon::StepStoppedOutcome());
}

// For an error that is not a Failure: it is wrapped as Internal, with the error's text as detail.
// It has no step of its own, so the source alone names the window and event.
void reportUnexpected(const EventSource& source, const char* what)
{
    const Failure failure(Failure::Action::Internal, QString(), QString::fromUtf8(what));
    quillon::ReportFailure(failure, stepWords(stepOf(source), failure.action()), quillon::StepStoppedOutcome());
}

} // namespace detail

} // namespace forms
