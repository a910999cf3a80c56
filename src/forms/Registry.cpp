#include "forms/Registry.h"

#include <QTimer>
#include <algorithm>

namespace forms {

Registry& Registry::instance()
{
    static Registry registry;
    return registry;
}

void Registry::load(Form& form)
{
    Dispatch(EventSource{&form, nullptr, "opening"}, [this, &form] {
        try {
            form.Form_Load();
        } catch (...) {
            // Nothing half-made stays: the next touch creates it afresh.
            if (!form.keepsFailedLoad())
                discard(form);
            throw;
        }
    });
}

std::vector<std::unique_ptr<Form>>::iterator Registry::entryOf(const Form& form)
{
    return std::find_if(open_.begin(), open_.end(), [&form](const std::unique_ptr<Form>& open) { return open.get() == &form; });
}

void Registry::discard(Form& form)
{
    auto at = entryOf(form);
    if (at == open_.end())
        return;
    form.closed_ = true;
    form.widget()->hide();
    closed_.push_back(std::move(*at));
    open_.erase(at);
    scheduleDestroy();
}

void Registry::close(Form& form, CloseReason reason)
{
    if (entryOf(form) == open_.end())
        return;
    form.Form_QueryUnload(reason);
    // The handler may have closed it itself.
    if (entryOf(form) == open_.end())
        return;
    discard(form);
    if (open_.empty() && onLastWindowClosed_)
        onLastWindowClosed_();
}

std::vector<Form*> Registry::openForms() const
{
    std::vector<Form*> forms;
    forms.reserve(open_.size());
    for (const std::unique_ptr<Form>& form : open_)
        forms.push_back(form.get());
    return forms;
}

void Registry::scheduleDestroy()
{
    if (destroyScheduled_)
        return;
    destroyScheduled_ = true;
    QTimer::singleShot(0, [this] { destroyClosed(); });
}

void Registry::destroyClosed()
{
    destroyScheduled_ = false;
    std::vector<std::unique_ptr<Form>> doomed;
    doomed.swap(closed_);
}

// Windows still open here belong to a process ending inside its event loop (the window server
// went away and the toolkit called exit): deleting them would touch the toolkit torn down.
Registry::~Registry()
{
    for (std::unique_ptr<Form>& form : open_)
        static_cast<void>(form.release());
    for (std::unique_ptr<Form>& form : closed_)
        static_cast<void>(form.release());
}

void Registry::reset()
{
    std::vector<std::unique_ptr<Form>> open;
    open.swap(open_);
    while (!open.empty())
        open.pop_back();
    destroyClosed();
}

} // namespace forms

