#pragma once
// Every event handler runs inside Dispatch: a Failure thrown anywhere in it stops that event,
// is reported to the teacher, and the program goes on.
#include "common/Failure.h"
#include "common/Pictures.h"

#include <QString>
#include <exception>

namespace forms {

class Form;

// The event being handled. A failure inside is told in the teacher's words, never a control's
// name: the innermost named step ("open the points bank"), else this event's window and kind
// ("close the store"), else what the failure shows was being done there ("save the changes on
// the roster editor").
struct EventSource {
    const Form* form = nullptr;
    const QString* control = nullptr; // the control's name, when a control raised the event
    const char* event = "";           // "click", "mouse move", "opening" ...
};

namespace detail {
extern int eventDepth;
quillon::TeacherStep stepOf(const EventSource& source);
void reportFailure(const EventSource& source, const quillon::Failure& failure);
void reportUnexpected(const EventSource& source, const char* what);
} // namespace detail

// Inside another event the handler runs plainly, so a failure stops the whole event; the
// outermost call catches and reports it.
template <class Handler>
void Dispatch(const EventSource& source, Handler&& handler)
{
    const quillon::NamedStep step(detail::stepOf(source));
    if (detail::eventDepth > 0) {
        handler();
        return;
    }
    // One teacher action: within it a board's 31 panels look up the same few picture files once.
    struct Depth {
        Depth()
        {
            ++detail::eventDepth;
            quillon::SharePictureLookups(true);
        }
        ~Depth()
        {
            quillon::SharePictureLookups(false);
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
