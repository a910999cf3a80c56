#pragma once
// Owns every window. Each window class exists at most once: touching it creates it hidden
// with its design values and runs its load handler to the end; closing discards it, and the
// next touch starts afresh. The program ends when the last window is closed.
#include "forms/Form.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace forms {

class Registry {
public:
    static Registry& instance();
    ~Registry();

    template <class F>
    F& touch()
    {
        if (F* existing = find<F>())
            return *existing;
        auto created = std::make_unique<F>();
        F& form = *created;
        add(std::type_index(typeid(F)), std::move(created));
        load(form);
        return form;
    }

    template <class F>
    F* find() const
    {
        return static_cast<F*>(findByType(std::type_index(typeid(F))));
    }

    // Runs the close handler with the reason, then discards the window. Closing a window that
    // is already closed does nothing.
    void close(Form& form, CloseReason reason);
    // Closes every window but `keep`, newest first.
    void closeAllExcept(const Form* keep, CloseReason reason);
    std::vector<Form*> openForms() const;
    bool empty() const { return open_.empty(); }

    // Called once the last window has closed (the program quits).
    void setOnLastWindowClosed(std::function<void()> handler) { onLastWindowClosed_ = std::move(handler); }
    // Deletes the windows closed so far; the event loop does it too, once the event that
    // closed them has returned.
    void destroyClosed();
    // Discards every window without running handlers (end of the program, tests).
    void reset();

private:
    struct Entry {
        std::type_index type;
        std::unique_ptr<Form> form;
    };
    void add(std::type_index type, std::unique_ptr<Form> form);
    void load(Form& form);
    // Unregisters a window without its close handler; it is deleted after the event.
    void discard(Form& form);
    Form* findByType(std::type_index type) const;
    std::vector<Entry>::iterator entryOf(const Form& form);
    void scheduleDestroy();

    std::vector<Entry> open_;
    std::vector<std::unique_ptr<Form>> closed_;
    std::function<void()> onLastWindowClosed_;
    bool destroyScheduled_ = false;
};

// The window F, created hidden (its load handler run) when it does not exist yet.
template <class F>
F& the()
{
    return Registry::instance().touch<F>();
}

// The window F when it exists; nothing is created.
template <class F>
F* find()
{
    return Registry::instance().find<F>();
}

// Closes F when it exists.
template <class F>
void close(CloseReason reason = CloseReason::Program)
{
    if (F* form = find<F>())
        form->Close(reason);
}

} // namespace forms
