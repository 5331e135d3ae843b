#pragma once

#include "worldmap/worldmapcoordinate.h"

#include <QString>

#include <cstdint>
#include <map>
#include <set>
#include <variant>
#include <vector>

namespace norva::cyclopedia
{
class TCyclopediaMapStaticDataStorage;
class TCyclopediaMapStorage;
} // namespace norva::cyclopedia

namespace norva::cyclopedia
{

// What the map tab knows of the selected area: its exploration and donation figures.
struct TCyclopediaMapAreaRecord
{
    uint16_t id = 0;
    bool fullyExplored = false;
    QString name;
    float percentExplored = 0.0f;
    std::set<uint16_t> subAreaIds;
    uint64_t donatedAmount = 0;
    QString donationsTooltip;
    uint64_t donationThreshold = 0;
    bool rejectDonations = false;
};

// One creature of a sub-area as the map tab lists it.
struct TCyclopediaCreatureEntry
{
    uint16_t raceId = 0;
    QString name;
    bool unknown = false;
};

// The creatures of one sub-area by occurrence category (0 common, 1 rare, 2 dynamic, others kept
// but not shown), each list in the order the map storage gives.
struct TCyclopediaCreatureOccurrencesRecord
{
    uint16_t subAreaId = 0;
    QString subAreaName;
    std::map<int, std::vector<TCyclopediaCreatureEntry>> creatures;
};

struct TCyclopediaMapSubAreaRecord
{
    uint16_t id = 0;
    QString name;
    TCyclopediaMapAreaRecord area;
    uint8_t viewpointsCount = 0;
    uint8_t viewpointsFound = 0;
    bool unlockable = false;
    TCyclopediaCreatureOccurrencesRecord creatureOccurrences;
};

// A passage and the creatures of the sub-areas it leads to, by ascending sub-area id.
struct TCyclopediaMapPassageRecord
{
    norva::worldmap::TWorldMapCoordinate position;
    std::map<uint16_t, TCyclopediaCreatureOccurrencesRecord> reachableSubAreas;
};

// What is selected on the map; the alternatives' order is the selection's tag (0 blank, 1 passage,
// 2 area, 3 sub-area).
using TCyclopediaMapSelection =
    std::variant<std::monostate, TCyclopediaMapPassageRecord, TCyclopediaMapAreaRecord, TCyclopediaMapSubAreaRecord>;

// The records filled from the static data and the session's map storage. Each needs both; without
// one of them the record keeps what it held (the occurrences builder then gives an empty record).
class TCyclopediaMapSelectionRecords
{
public:
    // A sub-area whose area is fully explored, or that is explored itself, shows all its viewpoints.
    static constexpr uint8_t AllViewpoints = 7;

    TCyclopediaMapSelectionRecords(const norva::cyclopedia::TCyclopediaMapStaticDataStorage* pStaticData,
                                   const norva::cyclopedia::TCyclopediaMapStorage* pMapStorage);

    void refresh(TCyclopediaMapAreaRecord& Record) const;
    void refresh(TCyclopediaMapSubAreaRecord& Record) const;
    void refresh(TCyclopediaMapPassageRecord& Record) const;
    TCyclopediaCreatureOccurrencesRecord buildCreatureOccurrences(uint16_t SubAreaId) const;

private:
    bool canRefresh() const { return m_pStaticData && m_pMapStorage; }

    const norva::cyclopedia::TCyclopediaMapStaticDataStorage* m_pStaticData;
    const norva::cyclopedia::TCyclopediaMapStorage* m_pMapStorage;
};

} // namespace norva::cyclopedia
