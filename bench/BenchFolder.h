#pragma once
// What the benchmarks share: the classroom's program folder, and a window opened, shown and
// closed over and over.
#include "Classroom.h"
#include "common/SaveBatch.h"
#include "forms/Forms.h"
#include "forms/Toolkit.h"
#include "rosters/RosterFiles.h"

#include <benchmark/benchmark.h>

namespace quillon::bench {

// Times `open` (which creates or finds the window) with the window shown; it is closed after.
template <class Open>
void OpenShowClose(benchmark::State& state, Open open)
{
    for (auto _ : state) {
        forms::Form& window = open();
        window.Show();
        window.Close();
        forms::Registry::instance().destroyClosed();
    }
}

} // namespace quillon::bench
