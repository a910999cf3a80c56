#pragma once
// Owns every window, one of each class: touching it creates it hidden and runs its load
// handler; closing discards it, and the next touch starts afresh.
#include "forms/Form.h"

#include <functional>
#include <memory>
#include <typeinfo>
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
        open_.push_back(std::make_unique<F>());
        F& form = static_cast<F&>(*open_.back());
        load(form);
        return form;
    }

    template <class F>
    F* find() const
    {
        for (const std::unique_ptr<Form>& form : open_) {
            if (typeid(*form) == typeid(F))
                return static_cast<F*>(form.get());
        }
        return nullptr;
    }

    // Runs the close handler, then discards the window; nothing for one already closed.
    void close(Form& form, CloseReason reason);
    std::vector<Form*> openForms() const;
    bool empty() const { return open_.empty(); }

    void setOnLastWindowClosed(std::function<void()> handler) { onLastWindowClosed_ = std::move(handler); }
    // Deletes the windows closed so far, as the event loop does after the closing event.
    void destroyClosed();
    // Discards every window without running handlers (end of the program, tests).
    void reset();

private:
    void load(Form& form);
    // Without its close handler; deleted after the event.
    void discard(Form& form);
    std::vector<std::unique_ptr<Form>>::iterator entryOf(const Form& form);
    void scheduleDestroy();

    std::vector<std::unique_ptr<Form>> open_;
    std::vector<std::unique_ptr<Form>> closed_;
    std::function<void()> onLastWindowClosed_;
    bool destroyScheduled_ = false;
};

// The window F, created hidden (loaded) when it does not exist yet.
template <class F>
F& the()
{
    return Registry::instance().touch<F>();
}

template <class F>
F* find()
{
    return Registry::instance().find<F>();
}

template <class F>
void close(CloseReason reason = CloseReason::Program)
{
    if (F* form = find<F>())
        form->Close(reason);
}

} // namespace forms
