#include "common/Workers.h"

#include <QThread>
#include <QThreadPool>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <latch>
#include <memory>
#include <utility>

namespace quillon {
namespace {

// The nicest a thread can be.
constexpr int kYieldingNice = 19;

// They stay for the program's life: a window opened minutes after the last would otherwise
// wait for them to be made again.
class Workers : public QThreadPool {
public:
    explicit Workers(int count)
    {
        setMaxThreadCount(count);
        setExpiryTimeout(-1);
    }
};

// Those the program's thread may wait for: three at most (a window's pictures unpack on two
// while it maps), the program's own thread keeping a core to itself.
QThreadPool& awaitedWorkers()
{
    static Workers pool(std::clamp(QThread::idealThreadCount() - 1, 1, 3));
    return pool;
}

// Two for what it never waits for (a window's drawing memory, made ready on both as it is first
// drawn). Each yields to any other thread, as the least of them: woken onto the program's
// thread's processor, it waits for that thread, where an equal would cut the first drawing
// short for its own turn. Not the system's idle-only class: holding the memory map's lock
// while starved there, a worker would hold up the program's thread's next allocation.
QThreadPool& yieldingWorkers()
{
    static Workers pool(2);
    return pool;
}

QThreadPool& workers(Awaited awaited)
{
    return awaited == Awaited::Yes ? awaitedWorkers() : yieldingWorkers();
}

// Set once on each thread, by its first job.
void yieldToOtherThreads()
{
    thread_local const bool yielding = [] {
        setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), kYieldingNice);
        return true;
    }();
    static_cast<void>(yielding);
}

bool started = false;

} // namespace

void StartWorkers()
{
    if (started)
        return;
    // Each waits until all have started, so each starts a thread of its own.
    started = true;
    for (const Awaited awaited : {Awaited::Yes, Awaited::No}) {
        QThreadPool& pool = workers(awaited);
        auto all = std::make_shared<std::latch>(pool.maxThreadCount());
        for (int worker = 0; worker < pool.maxThreadCount(); ++worker)
            pool.start([all] { all->arrive_and_wait(); });
    }
}

bool WorkersStarted()
{
    return started;
}

void RunOnWorkers(std::vector<WorkerJob> jobs, std::size_t sharing, Awaited awaited)
{
    struct Shared {
        std::vector<WorkerJob> jobs;
        std::atomic<std::size_t> next{0};
    };
    auto shared = std::make_shared<Shared>();
    shared->jobs = std::move(jobs);
    QThreadPool& pool = workers(awaited);
    const std::size_t count = std::min({std::size_t(pool.maxThreadCount()), sharing, shared->jobs.size()});
    for (std::size_t worker = 0; worker < count; ++worker) {
        pool.start([shared, awaited] {
            if (awaited == Awaited::No)
                yieldToOtherThreads();
            for (std::size_t at; (at = shared->next++) < shared->jobs.size();)
                std::exchange(shared->jobs[at], nullptr)();
        });
    }
}

} // namespace quillon
