#pragma once

#include "worldmap/hudrender/creaturehuddata.h"

#include <QObject>

#include <memory>
#include <vector>

namespace norva::config
{
class TClientOptions;
}
namespace norva::creatures
{
class TCreature;
class TCreatureStorage;
} // namespace norva::creatures
namespace norva::game
{
class TPlayerData;
}

namespace norva::worldmap
{

class TWorldMapRenderProvider;
class TWorldMapStorage;
class TWorldMapViewport;

// Decides, once per refresh of the map view, which creatures get a head-up display and computes
// each one's record: where it stands, which parts show, the percentages and its brightness. The
// player's own HUD is shown even where the visible area does not hold its creature. Keeps no
// per-frame state. GUI thread only.
class TCreatureHUDRenderProvider : public QObject
{
    Q_OBJECT

public:
    TCreatureHUDRenderProvider(std::shared_ptr<TWorldMapStorage> pWorldMapStorage,
                               std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
                               std::shared_ptr<TWorldMapViewport> pViewport,
                               std::shared_ptr<TWorldMapRenderProvider> pRenderProvider,
                               std::shared_ptr<game::TPlayerData> pPlayerData,
                               std::shared_ptr<config::TClientOptions> pClientOptions);
    ~TCreatureHUDRenderProvider() override;

    // Takes the eleven HUD flags from the client options.
    virtual void readOptions();
    // The records of this refresh, in the world-map storage's creature order; the player's own
    // last when its creature lies outside the visible area.
    virtual std::vector<TCreatureHUDData> getCreatureHUDData() const;
    virtual TCreatureHUDData createCreatureHUDData(const creatures::TCreature& Creature, int FirstVisibleFloor) const;
    // The HUD anchor in 1/32 field: the sprite position, moved up and left for the outfits whose
    // head sits higher than the field.
    virtual TWorldMapSubfieldCoordinate getCreatureHUDPosition(const creatures::TCreature& Creature) const;

private:
    std::shared_ptr<TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<TWorldMapViewport> m_pViewport;
    std::shared_ptr<TWorldMapRenderProvider> m_pRenderProvider;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;

    bool m_PlayerHudEnabled = true;
    bool m_PlayerShowName = true;
    bool m_PlayerShowAsArc = false;
    bool m_PlayerShowHealth = true;
    bool m_PlayerShowMana = true;
    bool m_PlayerShowMarks = true;
    bool m_CreatureHudEnabled = true;
    bool m_CreatureShowName = true;
    bool m_CreatureShowHealth = true;
    bool m_CreatureShowMarks = true;
    bool m_CreatureShowNpcIcon = true;
};

} // namespace norva::worldmap
