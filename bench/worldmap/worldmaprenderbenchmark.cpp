// Building the sorted render entries and the light map of a full, busy view: ground on every
// floor of the view's volume, objects and lights on the player's floor, 200 creatures and 400
// effects, on one core.

#include "busyworld.h"

#include <benchmark/benchmark.h>

namespace
{

using norva::bench::busyWorld;

void runRenderEntries(benchmark::State& State, bool Light)
{
    const auto pWorld = busyWorld(Light);
    const auto& Volume = pWorld->pVolume->getVolume();
    if (Volume.getExtent().getZ() != 8)
    {
        State.SkipWithError("the view does not reach up to floor 0");
        return;
    }
    for (auto _ : State)
    {
        pWorld->pProvider->update();
        benchmark::DoNotOptimize(pWorld->pProvider->getRenderEntries()->data());
    }
    State.counters["entries"] = double(pWorld->entries().size());
    State.counters["effects"] = double(pWorld->pEffects->getNumberOfEffects());
}

void BM_WorldMapRenderEntriesOfABusyView(benchmark::State& State)
{
    runRenderEntries(State, false);
}
BENCHMARK(BM_WorldMapRenderEntriesOfABusyView)->Unit(benchmark::kMicrosecond);

void BM_WorldMapRenderEntriesAndLightMapOfABusyView(benchmark::State& State)
{
    runRenderEntries(State, true);
}
BENCHMARK(BM_WorldMapRenderEntriesAndLightMapOfABusyView)->Unit(benchmark::kMicrosecond);

} // namespace
