#pragma once

#include "cyclopedia/areadonation.h"
#include "cyclopedia/areaexplorationstate.h"
#include "cyclopedia/cyclopediamapindex.h"
#include "cyclopedia/mapscalefactor.h"
#include "cyclopedia/subareamonster.h"
#include "shared/qtconnectionmanager.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace norva::creatures
{
class TCreature;
}

namespace norva::cyclopedia
{

class TCyclopediaMapStaticDataStorage;

// The live cyclopedia map state of one game session: exploration of areas and sub-areas,
// viewpoints, passages, raids, the creatures of sub-areas, donations, the player's area and
// position, and the area clicked last. Passages, viewpoints, raids and the player's position are
// kept as map elements in spatial indexes, so that the map view queries them like the static
// data. Filled by the cyclopedia protocol handler; GUI thread only; nothing throws.
class TCyclopediaMapStorage : public QObject
{
    Q_OBJECT

public:
    using TAreaExplorationStates = std::map<uint16_t, TAreaExplorationState>;
    using TAreaDonations = std::map<uint16_t, TAreaDonation>;
    using TViewpoints = std::map<norva::worldmap::TWorldMapCoordinate, int>;
    using TViewpointList = std::vector<std::pair<norva::worldmap::TWorldMapCoordinate, int>>;

    static constexpr TMapScaleFactor AreaAnnouncementScaleFactor = 0.015625f;
    static constexpr TMapScaleFactor SubAreaAnnouncementScaleFactor = 0.0625f;

    TCyclopediaMapStorage();
    ~TCyclopediaMapStorage() override;

    void setStaticDataStorage(std::shared_ptr<TCyclopediaMapStaticDataStorage> pStaticDataStorage);
    const std::shared_ptr<TCyclopediaMapStaticDataStorage>& getStaticDataStorage() const
    {
        return m_pStaticDataStorage;
    }

    void setAreaAndSubAreaData(TAreaExplorationStates AreaExplorationStates, std::set<uint16_t> ExploredSubAreas,
                               std::set<uint16_t> UnlockableSubAreas);
    void addActiveRaid(const norva::worldmap::TWorldMapCoordinate& Coordinate);
    void removeActiveRaid(const norva::worldmap::TWorldMapCoordinate& Coordinate);
    void updateAreaImminentRaidLevel(uint16_t AreaId, uint8_t Level);
    void updateSubAreaImminentRaidLevel(uint16_t SubAreaId, uint8_t Level);
    void setViewpoints(uint16_t ExploringSubAreaId, uint8_t ViewpointCount, const TViewpointList& Viewpoints);
    void addPassage(const norva::worldmap::TWorldMapCoordinate& Coordinate, const std::vector<uint16_t>& SubAreaIds);
    void setRaceKnown(uint16_t RaceId, bool Known);
    void setSubAreaMonsters(uint16_t SubAreaId, std::vector<TSubAreaMonster> Monsters);
    void setAreaDonations(TAreaDonations AreaDonations);
    void setDonationThreshold(uint64_t DonationThreshold);
    void setPlayerArea(uint16_t AreaId);
    void setClickedArea(uint16_t AreaId);

    bool isAreaFullyExplored(uint16_t AreaId) const;
    float getAreaExploredFraction(uint16_t AreaId) const;
    bool isSubAreaExplored(uint16_t SubAreaId) const;
    bool isSubAreaUnlockable(uint16_t SubAreaId) const;
    bool getAreaDonationFlag(uint16_t AreaId) const;
    // A table of the areas with donations, largest first; a plain text when there are none.
    QString getAreaDonationsTooltip() const;
    std::vector<TSubAreaMonster> getSubAreaMonsters(uint16_t SubAreaId) const;
    bool isRaceKnown(uint16_t RaceId) const;
    std::vector<norva::worldmap::TGenericWorldMapAreaData>
    getPassagesInArea(const norva::worldmap::TWorldMapArea& Area) const;
    std::vector<norva::worldmap::TGenericWorldMapAreaData>
    getViewpointsInArea(const norva::worldmap::TWorldMapArea& Area) const;
    std::vector<norva::worldmap::TGenericWorldMapAreaData>
    getActiveRaidsInArea(const norva::worldmap::TWorldMapArea& Area) const;

    uint16_t getExploringSubAreaId() const { return m_ExploringSubAreaId; }
    uint8_t getViewpointCount() const { return m_ViewpointCount; }
    const TViewpoints& getViewpoints() const { return m_Viewpoints; }
    const TAreaDonations& getAreaDonations() const { return m_AreaDonations; }
    uint64_t getDonationThreshold() const { return m_DonationThreshold; }
    uint16_t getPlayerArea() const { return m_PlayerArea; }
    uint16_t getClickedArea() const { return m_ClickedArea; }
    const norva::worldmap::TGenericWorldMapAreaData& getPlayerPositionData() const { return m_PlayerPositionData; }
    const TAreaExplorationStates& getAreaExplorationStates() const { return m_AreaExplorationStates; }
    // The announced raid level of an area or sub-area; 0 when none was announced.
    uint8_t getAreaImminentRaidLevel(uint16_t AreaId) const;
    uint8_t getSubAreaImminentRaidLevel(uint16_t SubAreaId) const;

signals:
    void passagesChanged();
    void viewpointsChanged();
    void activeRaidsChanged();
    void playerPositionChanged();
    void activeRaidAdded(norva::worldmap::TWorldMapCoordinate WorldMapCoordinate);
    void imminentRaidAnnouncement(norva::worldmap::TWorldMapCoordinate WorldMapCoordinate,
                                  norva::cyclopedia::TMapScaleFactor MapScaleFactor);
    void clickedAreaChanged();
    void areaAndSubAreaDataChanged();
    void areaDonationsChanged();
    void playerAreaChanged();

public slots:
    // Follows the player's moves from now on, if the creature still exists, and announces the
    // position held so far.
    void onPlayerCreatureAddedToGameSession(std::weak_ptr<norva::creatures::TCreature> pPlayer);
    void onPlayerPositionWasUpdated(norva::worldmap::TWorldMapCoordinate WorldMapCoordinate);

private:
    void rebuildActiveRaidIndex();
    // Stores the level; true when it calls for an announcement.
    static bool updateImminentRaidLevel(std::map<uint16_t, uint8_t>& Levels, uint16_t Id, uint8_t Level);

    std::shared_ptr<TCyclopediaMapStaticDataStorage> m_pStaticDataStorage;
    TAreaExplorationStates m_AreaExplorationStates;
    std::set<uint16_t> m_ExploredSubAreas;
    std::set<uint16_t> m_UnlockableSubAreas;
    TAreaDonations m_AreaDonations;
    uint64_t m_DonationThreshold = 0;
    std::set<norva::worldmap::TWorldMapCoordinate> m_ActiveRaids;
    std::map<uint16_t, uint8_t> m_AreaImminentRaidLevels;
    std::map<uint16_t, uint8_t> m_SubAreaImminentRaidLevels;
    uint16_t m_ExploringSubAreaId = 0;
    uint8_t m_ViewpointCount = 0;
    TViewpoints m_Viewpoints;
    std::map<norva::worldmap::TWorldMapCoordinate, std::vector<uint16_t>> m_Passages;
    std::map<uint16_t, std::vector<TSubAreaMonster>> m_SubAreaMonsters;
    std::map<uint16_t, bool> m_KnownRaces;
    uint16_t m_PlayerArea = 0;
    uint16_t m_ClickedArea = 0;
    norva::worldmap::TWorldMapCoordinate m_PlayerPosition;
    norva::worldmap::TGenericWorldMapAreaData m_PlayerPositionData;
    TCyclopediaMapIndex m_PassageIndex;
    TCyclopediaMapIndex m_ViewpointIndex;
    TCyclopediaMapIndex m_ActiveRaidIndex;
    ::shared::TQtConnectionManager m_Connections;
};

} // namespace norva::cyclopedia
