// Syncing a busy draw-command tree (a full view's worth of sprites) into scene-graph nodes: the
// first time, when every node is made, and on later frames, when the nodes are reused.

#include "qmlcomponents/qsgscenegraphdrawcommandsnode.h"
#include "renderer/commands/camerascenegraphdrawcommand.h"
#include "renderer/commands/spritescenegraphdrawcommand.h"
#include "renderer/spritetextureprovider.h"
#include "sprites/imageresourcespriteidentifier.h"
#include "support/textures/sizeonlytextures.h"

#include <benchmark/benchmark.h>


namespace
{

using namespace norva;

using TEnvironment = bench::TOffscreenSpriteTextures;

TEnvironment& environment()
{
    static TEnvironment Environment;
    return Environment;
}

// A view of 15 x 11 fields on eight floors with about three things a field (SpriteCount sprites
// of 400 different images), every twentieth one highlighted; Shift moves them all.
std::unique_ptr<renderer::IScenegraphDrawCommand> busyTree(int SpriteCount, int Shift)
{
    auto pCamera = renderer::TCameraScenegraphDrawCommand::create(QMatrix4x4());
    for (int Index = 0; Index < SpriteCount; ++Index)
    {
        const sprites::TImageResourceSpriteIdentifier Identifier(QStringLiteral("sprite"),
                                                                 QRect(Index % 400, 0, 32, 32));
        const int Field = Index / 3;
        auto pSprite = std::make_unique<renderer::TSpriteScenegraphDrawCommand>(
            Identifier, QRect((Field % 15) * 32 + Shift, ((Field / 15) % 11) * 32, 32, 32));
        pSprite->setHighlightKind(Index % 20 == 0 ? 2 : 0);
        pCamera->addChild(std::move(pSprite));
    }
    return pCamera;
}

void BM_SyncBusyTreeFirstTime(benchmark::State& State)
{
    TEnvironment& Environment = environment();
    const auto pTree = busyTree(int(State.range(0)), 0);
    for (auto _ : State)
    {
        State.PauseTiming();
        auto pRoot = std::make_unique<qmlcomponents::TQSGScenegraphDrawCommandsNode>(Environment.pProvider.get());
        State.ResumeTiming();
        benchmark::DoNotOptimize(pRoot->synchronizeWithDrawCommand(pTree));
        State.PauseTiming();
        pRoot.reset();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_SyncBusyTreeReused(benchmark::State& State)
{
    TEnvironment& Environment = environment();
    // Two trees of the same shape whose sprites stand one pixel apart, as on a walking frame.
    const std::unique_ptr<renderer::IScenegraphDrawCommand> Trees[] = {busyTree(int(State.range(0)), 0),
                                                                       busyTree(int(State.range(0)), 1)};
    qmlcomponents::TQSGScenegraphDrawCommandsNode Root(Environment.pProvider.get());
    Root.synchronizeWithDrawCommand(Trees[0]);
    std::size_t Frame = 0;
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(Root.synchronizeWithDrawCommand(Trees[++Frame % 2]));
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

} // namespace

BENCHMARK(BM_SyncBusyTreeFirstTime)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SyncBusyTreeReused)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);
