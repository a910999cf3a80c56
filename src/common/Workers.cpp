#include "common/Workers.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <latch>
#include <memory>
#include <utility>

namespace quillon {
namespace {

// Three at most: a window's pictures unpack on two while it maps, its drawing memory is made
// ready on two as it is first drawn, and the program's own thread keeps a core to itself. They
// stay for the program's life: a window opened minutes after the last would otherwise wait for
// them to be made again.
class Workers : public QThreadPool {
public:
    Workers()
    {
        setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 3));
        setExpiryTimeout(-1);
    }
};

QThreadPool& workers()
{
    static Workers pool;
    return pool;
}

bool started = false;

} // namespace

void StartWorkers()
{
    if (started)
        return;
    // Each waits until all have started, so each starts a thread of its own.
    started = true;
    QThreadPool& pool = workers();
    auto all = std::make_shared<std::latch>(pool.maxThreadCount());
    for (int worker = 0; worker < pool.maxThreadCount(); ++worker)
        pool.start([all] { all->arrive_and_wait(); });
}

bool WorkersStarted()
{
    return started;
}

void RunOnWorkers(std::vector<WorkerJob> jobs, std::size_t sharing)
{
    struct Shared {
        std::vector<WorkerJob> jobs;
        std::atomic<std::size_t> next{0};
    };
    auto shared = std::make_shared<Shared>();
    shared->jobs = std::move(jobs);
    const std::size_t count = std::min({std::size_t(workers().maxThreadCount()), sharing, shared->jobs.size()});
    for (std::size_t worker = 0; worker < count; ++worker) {
        workers().start([shared] {
            for (std::size_t at; (at = shared->next++) < shared->jobs.size();)
                std::exchange(shared->jobs[at], nullptr)();
        });
    }
}

} // namespace quillon
