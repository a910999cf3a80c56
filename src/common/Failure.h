#pragma once
// A file, folder or picture the program needs and cannot use. Thrown anywhere, caught by the
// forms layer's event dispatch, which stops the event and tells the teacher.
#include <QString>
#include <exception>
#include <functional>
#include <string>

namespace quillon {

class Failure : public std::exception {
public:
    enum class Action { Read, Write, Delete, List, LoadPicture, ResolvePath, Internal };

    Failure(Action action, QString file, QString reason);

    Action action() const { return action_; }
    const QString& file() const { return file_; }
    const QString& reason() const { return reason_; }
    // "could not read the file \X\Y.txt: it is missing"
    QString describe() const;
    const char* what() const noexcept override { return what_.c_str(); }

private:
    Action action_;
    QString file_;
    QString reason_;
    std::string what_;
};

// Where failures go once an event has been stopped. `doing` names what the program was doing.
using FailureSink = std::function<void(const Failure&, const QString& doing)>;

// Passes the failure to the sink. A failure to read or show the same file while doing the same
// thing is passed on once until the program restarts (a missing picture under a moving mouse
// is one message); a failed save or delete is passed on every time.
void ReportFailure(const Failure& failure, const QString& doing);
// The message a teacher reads: "Quillon could not open the attendance screen:
// StudentRosters\Roster2\ClassRosterName2.txt is missing." `doing` is in the teacher's words
// ("open the attendance screen"); long texts are cut short.
QString FailureMessage(const Failure& failure, const QString& doing);
// Replaces the sink (the window layer shows a message, tests record); returns the previous one.
// An empty sink restores the default, a line on stderr. The new sink starts with nothing told.
FailureSink SetFailureSink(FailureSink sink);

// A file as a teacher reads it: relative to the program folder, backslashes between its parts,
// no leading backslash, a long path cut at its start.
QString ShownPath(const QString& file);
// The text, cut to at most `longest` characters with "…" at the end.
QString CutShort(const QString& text, qsizetype longest);

} // namespace quillon
