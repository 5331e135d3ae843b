#pragma once

#include "creatures/battlelist/battlelistdrawcommand.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace norva::config
{
class TClientOptions;
}

namespace norva::worldmap
{
class TWorldMapViewport;
}

namespace norva::creatures
{

class TCreatureStorage;

// The source of a game session's battle-list entries: the session's creatures in the visible map
// area (and the party wherever it is), with the tutorial markers put on battle-list entries. It
// remembers which creatures the last build listed, so a creature that comes back into the list
// draws a new becomes-visible number and is younger than those that stayed. GUI thread only.
class TBattleListRenderProvider
{
public:
    TBattleListRenderProvider(std::shared_ptr<TCreatureStorage> pCreatureStorage,
                              std::shared_ptr<worldmap::TWorldMapViewport> pViewport,
                              std::shared_ptr<config::TClientOptions> pClientOptions);
    virtual ~TBattleListRenderProvider();

    // The entries of this moment, in creature id order (buildBattleListDrawCommands).
    virtual std::vector<TBattleListDrawCommand> getDrawCommands();

    const std::shared_ptr<TCreatureStorage>& getCreatureStorage() const { return m_pCreatureStorage; }
    const std::shared_ptr<worldmap::TWorldMapViewport>& getViewport() const { return m_pViewport; }
    const std::shared_ptr<config::TClientOptions>& getClientOptions() const { return m_pClientOptions; }

    // The tutorial marker on a creature's entry, 0 for none. The battle list's game-action
    // handler sets and clears them; a build never removes one.
    std::int32_t getTutorialMarkerId(std::uint32_t CreatureId) const;
    void setTutorialMarkerId(std::uint32_t CreatureId, std::int32_t MarkerId);
    void removeAllTutorialMarkers();

    // The creatures that already have their becomes-visible number.
    std::set<std::uint32_t>& getSeenCreatureIds() { return m_SeenCreatureIds; }

private:
    std::shared_ptr<TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<worldmap::TWorldMapViewport> m_pViewport;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::map<std::uint32_t, std::int32_t> m_TutorialMarkers;
    std::set<std::uint32_t> m_SeenCreatureIds;
};

// One entry per creature of the storage's battle-list query over the viewport's visible area, in
// creature id order; empty while the player's creature is unknown. A creature that was not listed
// by the previous build draws the next number of the creature counter, except on the first build
// with creatures, where every listed creature keeps the number it carries. The frame colours are
// computed with the target frame shown when either target option is on.
std::vector<TBattleListDrawCommand> buildBattleListDrawCommands(TBattleListRenderProvider& Provider);

} // namespace norva::creatures
