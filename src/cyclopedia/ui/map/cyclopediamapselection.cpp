#include "cyclopedia/ui/map/cyclopediamapselection.h"

#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/monsterstaticdata.h"
#include "shared/textformatting.h"
#include "worldmap/genericworldmapareadata.h"

#include <algorithm>

namespace norva::cyclopedia
{

TCyclopediaMapSelectionRecords::TCyclopediaMapSelectionRecords(
    const norva::cyclopedia::TCyclopediaMapStaticDataStorage* pStaticData,
    const norva::cyclopedia::TCyclopediaMapStorage* pMapStorage)
    : m_pStaticData(pStaticData)
    , m_pMapStorage(pMapStorage)
{
}

void TCyclopediaMapSelectionRecords::refresh(TCyclopediaMapAreaRecord& Record) const
{
    if (!canRefresh())
    {
        return;
    }
    const uint16_t Id = Record.id;
    Record.fullyExplored = m_pMapStorage->isAreaFullyExplored(Id);
    Record.name = m_pStaticData->getAreaName(Id);
    Record.percentExplored = m_pMapStorage->getAreaExploredFraction(Id);
    Record.subAreaIds = m_pStaticData->getSubAreaIdsOfArea(Id);
    const auto& Donations = m_pMapStorage->getAreaDonations();
    const auto Donation = Donations.find(Id);
    Record.donatedAmount = Donation != Donations.end() ? Donation->second.donatedAmount : 0;
    Record.donationsTooltip = m_pMapStorage->getAreaDonationsTooltip();
    Record.donationThreshold = m_pMapStorage->getDonationThreshold();
    const auto* pArea = m_pStaticData->findArea(Id);
    Record.rejectDonations = pArea && pArea->rejectDonations;
}

void TCyclopediaMapSelectionRecords::refresh(TCyclopediaMapSubAreaRecord& Record) const
{
    if (!canRefresh())
    {
        return;
    }
    const uint16_t Id = Record.id;
    Record.area.id = m_pStaticData->getAreaIdOfSubArea(Id);
    refresh(Record.area);
    Record.name = m_pStaticData->getSubAreaName(Id);
    Record.unlockable = m_pMapStorage->isSubAreaUnlockable(Id);
    if (Record.area.fullyExplored || m_pMapStorage->isSubAreaExplored(Id))
    {
        Record.viewpointsCount = AllViewpoints;
        Record.viewpointsFound = AllViewpoints;
    }
    else if (m_pMapStorage->getExploringSubAreaId() == Id)
    {
        Record.viewpointsCount = m_pMapStorage->getViewpointCount();
        const auto& Viewpoints = m_pMapStorage->getViewpoints();
        Record.viewpointsFound = static_cast<uint8_t>(
            std::count_if(Viewpoints.begin(), Viewpoints.end(), [](const auto& Entry) { return Entry.second == 1; }));
    }
    else
    {
        Record.viewpointsCount = 0;
        Record.viewpointsFound = 0;
    }
    Record.creatureOccurrences = buildCreatureOccurrences(Id);
}

void TCyclopediaMapSelectionRecords::refresh(TCyclopediaMapPassageRecord& Record) const
{
    if (!canRefresh())
    {
        return;
    }
    Record.reachableSubAreas.clear();
    const auto Passages = m_pMapStorage->getPassagesInArea(norva::worldmap::TWorldMapArea(Record.position));
    for (const auto& Element : Passages)
    {
        const auto* pPassage = std::get_if<norva::worldmap::TPassageMapAreaData>(&Element.payload);
        if (!pPassage || pPassage->position != Record.position)
        {
            continue;
        }
        for (const uint16_t SubAreaId : pPassage->subAreaIds)
        {
            Record.reachableSubAreas[SubAreaId] = buildCreatureOccurrences(SubAreaId);
        }
        break;
    }
}

TCyclopediaCreatureOccurrencesRecord TCyclopediaMapSelectionRecords::buildCreatureOccurrences(uint16_t SubAreaId) const
{
    TCyclopediaCreatureOccurrencesRecord Record;
    if (!canRefresh())
    {
        return Record;
    }
    Record.subAreaId = SubAreaId;
    Record.subAreaName = m_pStaticData->getSubAreaName(SubAreaId);
    for (const auto& Monster : m_pMapStorage->getSubAreaMonsters(SubAreaId))
    {
        TCyclopediaCreatureEntry Entry;
        Entry.raceId = Monster.raceId;
        if (m_pMapStorage->isRaceKnown(Monster.raceId))
        {
            Entry.name = ::shared::capitalizeWords(norva::cyclopedia::getMonsterStaticData(Monster.raceId).Name);
        }
        else
        {
            Entry.name = qtTrId("monsters_unknown_name");
            Entry.unknown = true;
        }
        Record.creatures[Monster.occurrence].push_back(Entry);
    }
    return Record;
}

} // namespace norva::cyclopedia
