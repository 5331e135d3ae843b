// The world-map item's part of a frame of a full, busy view (all floors, 200 creatures, 400
// effects), on one core: turning the render provider's sorted entries into draw commands, and
// syncing the item's tree of each frame into the scene-graph nodes of the last one.

#include "busyworld.h"

#include "qmlcomponents/qsgscenegraphdrawcommandsnode.h"
#include "renderer/spritetextureprovider.h"
#include "renderer/worldmapcamera.h"
#include "support/textures/sizeonlytextures.h"
#include "worldmap/quickitem/worldmapquickitem.h"

#include <benchmark/benchmark.h>


namespace
{

using namespace norva;

struct TEnvironment : bench::TOffscreenSpriteTextures
{
    TEnvironment()
    {
        pWorld = bench::busyWorld(false);
        pWorld->pProvider->update();
        pItem = std::make_unique<worldmap::TWorldMapQuickItem>();
        pItem->setRenderSources(pWorld->pProvider, pWorld->pViewport, std::make_shared<renderer::TWorldMapCamera>());
    }
    std::unique_ptr<test::TGeneratedWorld> pWorld;
    std::unique_ptr<worldmap::TWorldMapQuickItem> pItem;
};

TEnvironment& environment()
{
    static TEnvironment Environment;
    return Environment;
}

void BM_WorldMapItemDrawCommandsOfABusyView(benchmark::State& State)
{
    TEnvironment& Environment = environment();
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(Environment.pItem->getDrawCommand().get());
    }
    State.counters["sprites"] = double(Environment.pWorld->entries().size());
}
BENCHMARK(BM_WorldMapItemDrawCommandsOfABusyView)->Unit(benchmark::kMicrosecond);

void BM_WorldMapItemSyncOfABusyViewIntoNodes(benchmark::State& State)
{
    TEnvironment& Environment = environment();
    // Two frames of a walk: the view one pixel apart, so every sprite moves.
    const auto Center = Environment.pWorld->pViewport->getCenterSubfield();
    const std::unique_ptr<renderer::IScenegraphDrawCommand> Frames[] = {
        Environment.pItem->getDrawCommand()->clone(), [&]
        {
            Environment.pWorld->pViewport->setCenter(
                worldmap::TWorldMapSubfieldCoordinate(Center.getX() + 1, Center.getY(), Center.getZ()));
            auto pFrame = Environment.pItem->getDrawCommand()->clone();
            Environment.pWorld->pViewport->setCenter(Center);
            return pFrame;
        }()};
    qmlcomponents::TQSGScenegraphDrawCommandsNode Root(Environment.pProvider.get());
    Root.synchronizeWithDrawCommand(Frames[0]);
    std::size_t Frame = 0;
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(Root.synchronizeWithDrawCommand(Frames[++Frame % 2]));
    }
    State.counters["sprites"] = double(Environment.pWorld->entries().size());
}
BENCHMARK(BM_WorldMapItemSyncOfABusyViewIntoNodes)->Unit(benchmark::kMicrosecond);

} // namespace
