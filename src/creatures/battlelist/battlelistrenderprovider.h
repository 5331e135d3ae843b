#pragma once

#include "creatures/battlelist/battlelistdrawcommand.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace norva::worldmap
{
class TWorldMapViewport;
}

namespace norva::creatures
{

class TCreatureStorage;

// The source of a game session's battle-list entries: the session's creatures in the visible map
// area (and the party wherever it is), with the tutorial markers put on battle-list entries. It
// remembers which creatures the last build returned, so a creature that comes back into the list
// is younger than those that stayed. GUI thread only.
class TBattleListRenderProvider
{
public:
    TBattleListRenderProvider(std::shared_ptr<TCreatureStorage> pCreatureStorage,
                              std::shared_ptr<worldmap::TWorldMapViewport> pViewport);
    virtual ~TBattleListRenderProvider();

    // The entries of this moment, in creature id order (buildBattleListDrawCommands).
    virtual std::vector<TBattleListDrawCommand> getDrawCommands();

    const std::shared_ptr<TCreatureStorage>& getCreatureStorage() const { return m_pCreatureStorage; }
    const std::shared_ptr<worldmap::TWorldMapViewport>& getViewport() const { return m_pViewport; }

    // The tutorial marker on a creature's entry, 0 for none.
    std::int32_t getTutorialMarkerId(std::uint32_t CreatureId) const;
    void setTutorialMarkerId(std::uint32_t CreatureId, std::int32_t MarkerId);
    void removeAllTutorialMarkers();

    // The order value of a creature that enters the list now, and the creatures of the last build.
    std::uint32_t takeNextBecomesVisibleOrder() { return ++m_BecomesVisibleCounter; }
    std::set<std::uint32_t>& getPreviousCreatureIds() { return m_PreviousCreatureIds; }
    std::map<std::uint32_t, std::uint32_t>& getBecomesVisibleOrders() { return m_BecomesVisibleOrders; }

private:
    std::shared_ptr<TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<worldmap::TWorldMapViewport> m_pViewport;
    std::map<std::uint32_t, std::int32_t> m_TutorialMarkers;
    std::set<std::uint32_t> m_PreviousCreatureIds;
    std::map<std::uint32_t, std::uint32_t> m_BecomesVisibleOrders;
    std::uint32_t m_BecomesVisibleCounter = 0;
};

// One entry per creature of the storage's battle-list query over the viewport's visible area, in
// creature id order: a creature that was not in the previous result gets a new becomes-visible
// order; distance is max(|dx|, |dy|) to the player's field.
std::vector<TBattleListDrawCommand> buildBattleListDrawCommands(TBattleListRenderProvider& Provider);

} // namespace norva::creatures
