#pragma once
// The program's workers: what a window's opening can hand off (its pictures decoded while it
// maps, its drawing memory made ready as it is first drawn) runs on them, so the program's own
// thread only waits where something is not ready yet.
#include <cstddef>
#include <functional>
#include <vector>

namespace quillon {

using WorkerJob = std::function<void()>;

// Starts the workers, so a window's first opening does not wait for them to be made. They stay
// for the program's life.
void StartWorkers();
// Whether they are started: until then nothing is handed to them, and the dock's start makes
// no threads.
bool WorkersStarted();

// Whether the program's thread may wait for a job's end (a picture it is about to draw), or
// never does (pages it would otherwise ask for itself). Those it never waits for run on
// workers of their own, as nice as a thread can be: one woken onto the program thread's
// processor waits for that thread rather than cut its work short.
enum class Awaited { Yes, No };

// `jobs` shared out in their order among `sharing` workers at most, each job let go of once
// done. Started workers only.
void RunOnWorkers(std::vector<WorkerJob> jobs, std::size_t sharing, Awaited awaited = Awaited::Yes);

} // namespace quillon
