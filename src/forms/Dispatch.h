#pragma once
// Every event handler runs inside Dispatch: a Failure thrown anywhere in it stops that event,
// is reported to the teacher, and the program goes on.
#include "common/Failure.h"

#include <QString>
#include <exception>

namespace forms {

class Form;

// The event being handled. It names the teacher's step for a failure inside, in the teacher's
// words, never a control's or window's internal name: the innermost named step wins (a window
// opened by a click on the dock: "open the points bank"), then this event's window and kind
// ("open the store", "close the store"), or, for a click or any other event, what the failure
// shows was being done there ("save the changes on the roster editor", "show a picture on the
// dock"). A window without a teacher name is spoken of neutrally.
struct EventSource {
    const Form* form = nullptr;
    const QString* control = nullptr; // the control's name, when a control raised the event
    const char* event = "";           // "click", "mouse move", "opening" ...
};

namespace detail {
extern int eventDepth;
// The outermost event's start and end: one teacher action.
void beginAction();
void endAction();
quillon::TeacherStep stepOf(const EventSource& source);
void reportFailure(const EventSource& source, const quillon::Failure& failure);
void reportUnexpected(const EventSource& source, const char* what);
} // namespace detail

// Runs `handler`. Inside another event it runs plainly, so a failure stops the whole event;
// the outermost call catches and reports it.
template <class Handler>
void Dispatch(const EventSource& source, Handler&& handler)
{
    const quillon::NamedStep step(detail::stepOf(source));
    if (detail::eventDepth > 0) {
        handler();
        return;
    }
    struct Depth {
        Depth()
        {
            ++detail::eventDepth;
            detail::beginAction();
        }
        ~Depth()
        {
            detail::endAction();
            --detail::eventDepth;
        }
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
