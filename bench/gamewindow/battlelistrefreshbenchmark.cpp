// The battle list's refresh in one frame of a busy view: 200 creatures around the player, of which
// a tenth change their health, one steps and two leave while two others come back each frame. One
// refresh builds the entries (buildBattleListDrawCommands), merges them into the model
// (updateFromDrawCommands) and lets a list's proxy filter and sort the changed rows. Budget: the
// whole refresh well under 1 ms per frame on one core (a 60 Hz frame has 16.7 ms for everything).
#include "config/battlelistwidgetoptions.h"
#include "config/clientoptions.h"
#include "creatures/battlelist/battlelistrenderprovider.h"
#include "creatures/battlelist/battlelistrules.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "gamewindow/battlelist/battlelistdatamodel.h"
#include "gamewindow/battlelist/battlelistdatamodelsortfilterproxy.h"
#include "worldmap/worldmapviewport.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace
{

namespace Sort = norva::creatures::BattleListSortKey;
namespace Filter = norva::creatures::BattleListFilterKey;

constexpr std::uint32_t PlayerId = 0x10000001;
constexpr std::uint32_t FirstCreatureId = 0x40000001;
constexpr int CreatureCount = 200;
const norva::worldmap::TWorldMapCoordinate PlayerField{100, 100, 7};

// The creature with index Index on a field of the visible 15 by 11 fields around the player.
norva::worldmap::TWorldMapCoordinate fieldOf(int Index, int Step)
{
    const int Cell = (Index + Step) % 165;
    return {93 + Cell % 15, 95 + Cell / 15, 7};
}

class TBusyBattleList
{
public:
    TBusyBattleList()
    {
        m_pViewport->setCenterField(PlayerField);
        const auto pPlayer = m_pCreatures->createCreature(PlayerId);
        pPlayer->setPosition(PlayerField);
        m_pCreatures->setPlayerId(PlayerId);
        m_pCreatures->setCreatureOnMap(PlayerId);
        for (int Index = 0; Index < CreatureCount; ++Index)
        {
            const auto pCreature = m_pCreatures->createCreature(FirstCreatureId + Index);
            // Mostly monsters, some players of each vocation, a few non-player characters and summons.
            const std::uint8_t Type = Index % 10 < 6 ? 1 : Index % 10 < 8 ? 0 : Index % 10 == 8 ? 2 : 3;
            pCreature->setCreatureType(Type);
            pCreature->setName(QStringLiteral("creature %1").arg(Index % 37));
            pCreature->setVocation(Type == 0 ? static_cast<std::uint8_t>(1 + Index % 4) : 0);
            pCreature->setPartyFlag(Type == 0 && Index % 3 == 0 ? 3 : 0);
            pCreature->setSummonerId(Type == 3 ? PlayerId : 0);
            pCreature->setHealthPercent(static_cast<std::uint8_t>(Index % 101));
            pCreature->setPosition(fieldOf(Index, 0));
            m_pCreatures->setCreatureOnMap(FirstCreatureId + Index);
        }
        m_Proxy.setSourceModel(&m_Model);
        m_Proxy.setCreatureStorage(m_pCreatures);
        norva::config::TBattleListWidgetOptions Options;
        Options.sortOrder = {Sort::ByHitpointsDescending, Sort::ByNameAscending, Sort::ByAgeAscending};
        Options.filters = {Filter::HideNPCs};
        m_Proxy.setOptions(Options);
        refresh();
    }

    // What changes between two frames of a fight.
    void advance()
    {
        ++m_Frame;
        for (int Index = m_Frame % 10; Index < CreatureCount; Index += 10)
        {
            creature(Index)->setHealthPercent(static_cast<std::uint8_t>((Index + m_Frame * 7) % 101));
        }
        creature(m_Frame % CreatureCount)->setPosition(fieldOf(m_Frame % CreatureCount, m_Frame));
        for (int Offset : {0, 1})
        {
            const int Leaving = (m_Frame * 2 + Offset) % CreatureCount;
            const int Returning = (m_Frame * 2 + Offset + CreatureCount - 4) % CreatureCount;
            m_pCreatures->clearCreatureOnMap(FirstCreatureId + Leaving);
            m_pCreatures->setCreatureOnMap(FirstCreatureId + Returning);
        }
    }

    void refresh() { m_Model.updateFromDrawCommands(norva::creatures::buildBattleListDrawCommands(m_Provider)); }

    norva::gamewindow::TBattleListDataModelSortFilterProxy& proxy() { return m_Proxy; }

private:
    std::shared_ptr<norva::creatures::TCreature> creature(int Index) const
    {
        return m_pCreatures->getCreature(FirstCreatureId + Index);
    }

    std::shared_ptr<norva::creatures::TCreatureStorage> m_pCreatures =
        std::make_shared<norva::creatures::TCreatureStorage>();
    std::shared_ptr<norva::worldmap::TWorldMapViewport> m_pViewport =
        std::make_shared<norva::worldmap::TWorldMapViewport>();
    norva::creatures::TBattleListRenderProvider m_Provider{m_pCreatures, m_pViewport,
                                                           std::make_shared<norva::config::TClientOptions>()};
    norva::gamewindow::TBattleListDataModel m_Model;
    norva::gamewindow::TBattleListDataModelSortFilterProxy m_Proxy;
    int m_Frame = 0;
};

// One frame's refresh: the proxy re-filters and re-sorts the rows the merge changed.
void battleListRefreshOfABusyView(benchmark::State& State)
{
    TBusyBattleList List;
    for (auto _ : State)
    {
        State.PauseTiming();
        List.advance();
        State.ResumeTiming();
        List.refresh();
        benchmark::DoNotOptimize(List.proxy().rowCount());
    }
}
BENCHMARK(battleListRefreshOfABusyView)->Unit(benchmark::kMicrosecond);

// The same with the whole proxy filtered and sorted anew, as after a change of the list's options.
void battleListRefreshWithFullResort(benchmark::State& State)
{
    TBusyBattleList List;
    for (auto _ : State)
    {
        State.PauseTiming();
        List.advance();
        State.ResumeTiming();
        List.refresh();
        List.proxy().invalidate();
        benchmark::DoNotOptimize(List.proxy().rowCount());
    }
}
BENCHMARK(battleListRefreshWithFullResort)->Unit(benchmark::kMicrosecond);

} // namespace
