#pragma once
// Every event handler runs inside Dispatch: a Failure thrown anywhere in it stops that event,
// is reported to the teacher, and the program goes on.
#include "common/Failure.h"

#include <QString>
#include <exception>

namespace forms {

class Form;

// What the program was doing, named only when a failure has to be reported.
struct EventSource {
    const Form* form = nullptr;
    const QString* control = nullptr; // the control's name, when a control raised the event
    const char* event = "";           // "click", "mouse move", "opening" ...
    // In the teacher's words, from the window's teacher name and the event, never a control's
    // or window's internal name: "open the attendance screen", "finish that step on the dock".
    QString describe() const;
};

namespace detail {
extern int eventDepth;
void reportFailure(const EventSource& source, const quillon::Failure& failure);
void reportUnexpected(const EventSource& source, const char* what);
// A failure passing out of a nested event: the innermost event of a window with a teacher
// name says best what the program was doing (the screen a click was opening).
void noteFailingSource(const EventSource& source);
} // namespace detail

// True while an event is being handled.
inline bool InEvent() { return detail::eventDepth > 0; }

// Runs `handler`. Inside another event it runs plainly, so a failure stops the whole event;
// the outermost call catches and reports it.
template <class Handler>
void Dispatch(const EventSource& source, Handler&& handler)
{
    if (detail::eventDepth > 0) {
        try {
            handler();
        } catch (...) {
            detail::noteFailingSource(source);
            throw;
        }
        return;
    }
    struct Depth {
        Depth() { ++detail::eventDepth; }
        ~Depth() { --detail::eventDepth; }
    } depth;
    try {
        handler();
    } catch (const quillon::Failure& failure) {
        detail::reportFailure(source, failure);
    } catch (const std::exception& error) {
        detail::reportUnexpected(source, error.what());
    }
}

} // namespace forms
