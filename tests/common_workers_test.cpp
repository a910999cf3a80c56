// The workers: what the program's thread may wait for runs as any thread does; what it never
// waits for runs on workers that yield to every other thread, so they never take the program
// thread's processor from it.
#include "common/Workers.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <memory>
#include <vector>

namespace quillon::test {
namespace {

// The niceness of the worker each of `count` jobs ran on.
std::vector<int> nicenessOfJobs(Awaited awaited, int count)
{
    std::vector<std::shared_ptr<std::promise<int>>> ran;
    std::vector<WorkerJob> jobs;
    for (int job = 0; job < count; ++job) {
        ran.push_back(std::make_shared<std::promise<int>>());
        jobs.push_back([done = ran.back()] { done->set_value(getpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)))); });
    }
    RunOnWorkers(std::move(jobs), std::size_t(count), awaited);
    std::vector<int> niceness;
    for (const auto& done : ran) {
        std::future<int> result = done->get_future();
        EXPECT_EQ(result.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        niceness.push_back(result.get());
    }
    return niceness;
}

TEST(Workers, JobsTheProgramNeverWaitsForYieldToEveryOtherThreadAndTheRestRunAsAny)
{
    StartWorkers();
    const int own = getpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)));
    for (const int niceness : nicenessOfJobs(Awaited::Yes, 3))
        EXPECT_EQ(niceness, own);
    for (const int niceness : nicenessOfJobs(Awaited::No, 2))
        EXPECT_EQ(niceness, 19);
    // The workers awaited are not left yielding by the others.
    for (const int niceness : nicenessOfJobs(Awaited::Yes, 3))
        EXPECT_EQ(niceness, own);
}

} // namespace
} // namespace quillon::test
