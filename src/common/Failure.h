#pragma once
// A file, folder or picture the program needs and cannot use. Thrown anywhere, caught by the
// forms layer's event dispatch, which stops the event and tells the teacher.
#include <QString>
#include <exception>
#include <functional>
#include <string>

namespace quillon {

// The step a teacher took, as a failure inside it names it: a verb phrase of its own ("open
// the points bank"), or a window's event ("click" on "the store") put in words once the failure
// is known (the forms layer's dispatch does that).
struct TeacherStep {
    QString words;
    QString window; // the window's teacher name
    QString event;
    bool named() const { return !words.isEmpty() || !window.isEmpty(); }
};

// Names the step while it runs. A Failure made inside takes the innermost named step, so the
// teacher is told what they were doing however deep the file was read.
class NamedStep {
public:
    explicit NamedStep(TeacherStep step);
    explicit NamedStep(QString words) : NamedStep(TeacherStep{std::move(words), {}, {}}) {}
    ~NamedStep();
    NamedStep(const NamedStep&) = delete;
    NamedStep& operator=(const NamedStep&) = delete;
};

// The innermost named step running now; unnamed outside any.
TeacherStep CurrentStep();

class Failure : public std::exception {
public:
    enum class Action { Read, Write, Delete, List, LoadPicture, ResolvePath, Internal };

    Failure(Action action, QString file, QString reason);

    Action action() const { return action_; }
    const QString& file() const { return file_; }
    const QString& reason() const { return reason_; }
    // The innermost named step running when the failure was made; unnamed outside any.
    const TeacherStep& step() const { return step_; }
    // "could not read the file \X\Y.txt: it is missing"
    QString describe() const;
    const char* what() const noexcept override { return what_.c_str(); }

private:
    Action action_;
    QString file_;
    QString reason_;
    TeacherStep step_;
    std::string what_;
};

// Where failures go once told: the failure, what the program was doing in the teacher's words,
// and what came of it.
using FailureSink = std::function<void(const Failure&, const QString& doing, const QString& outcome)>;

// What came of a step a failure stopped part-way (the event dispatch's outcome).
QString StepStoppedOutcome();

// Passes the failure to the sink. `doing` names what the teacher's step was doing, as a verb
// phrase ("open the points bank"); `outcome` says what came of it: the step stopped
// (StepStoppedOutcome), or what the program did instead and that it carried on ("Quillon
// counted the class rosters again from their class names and carried on."). A picture that
// cannot be shown, or a file the program went on without, is passed on once until the program
// restarts for the same thing being done (a missing picture under a moving mouse is one
// message); a failed save or delete, and a step the failure stopped, every time.
void ReportFailure(const Failure& failure, const QString& doing, const QString& outcome);
// The message a teacher reads: "Quillon could not open the attendance screen:
// StudentRosters\Roster2\ClassRosterName2.txt is missing." and, on a line of its own, the
// outcome. Long texts are cut short and characters no one can read (control characters, the
// bytes the code page leaves undefined) are shown as a replacement mark.
QString FailureMessage(const Failure& failure, const QString& doing, const QString& outcome = QString());
// Replaces the sink (the window layer shows a message, tests record); returns the previous one.
// An empty sink restores the default, a line on stderr. The new sink starts with nothing told.
FailureSink SetFailureSink(FailureSink sink);
// Replaces the sink for a while (what Exit could not save, gathered into one message); what was
// told already stays told. Returns the previous sink, to be put back the same way.
FailureSink RedirectFailures(FailureSink sink);

// A file as a teacher reads it: relative to the program folder, backslashes between its parts,
// no leading backslash, a long path cut in its middle: the front of its folder and the end of
// its file's name kept.
QString ShownPath(const QString& file);
// The text, cut to at most `longest` characters with "…" at the end, never inside a character
// written as two (an emoji).
QString CutShort(const QString& text, qsizetype longest);
// The text with every control character but the line break and the tab (the bytes the code page
// leaves undefined among them), and every half of a broken two-part character, shown as the
// replacement mark U+FFFD.
QString ReadableText(QString text);

} // namespace quillon
