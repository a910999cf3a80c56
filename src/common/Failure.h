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

void ReportFailure(const Failure& failure, const QString& doing);
// The message a teacher reads for a failure.
QString FailureMessage(const Failure& failure, const QString& doing);
// Replaces the sink (the window layer shows a message, tests record); returns the previous one.
// An empty sink restores the default, a line on stderr.
FailureSink SetFailureSink(FailureSink sink);

} // namespace quillon
