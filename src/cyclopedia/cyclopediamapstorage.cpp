#include "cyclopedia/cyclopediamapstorage.h"

#include "creatures/creature.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"

#include <QLocale>

#include <algorithm>

namespace norva::cyclopedia
{

namespace
{

using norva::worldmap::TGenericWorldMapAreaData;
using norva::worldmap::TWorldMapArea;
using norva::worldmap::TWorldMapCoordinate;

std::vector<TGenericWorldMapAreaData> dataOf(std::vector<TCyclopediaMapIndex::TEntry> Entries)
{
    std::vector<TGenericWorldMapAreaData> Result;
    Result.reserve(Entries.size());
    for (auto& Entry : Entries)
    {
        Result.push_back(std::move(Entry.second));
    }
    return Result;
}

void insertAtField(TCyclopediaMapIndex& Index, const TWorldMapCoordinate& Coordinate,
                   norva::worldmap::TWorldMapAreaPayload Payload)
{
    const TWorldMapArea field(Coordinate);
    Index.insert(field, TGenericWorldMapAreaData(field, std::move(Payload)));
}

} // namespace

TCyclopediaMapStorage::TCyclopediaMapStorage()
    : m_PlayerPositionData(TWorldMapArea(TWorldMapCoordinate()), norva::worldmap::TPlayerPositionMapAreaData())
{
    // The signals' argument types by the names the signatures use, for queued connections.
    qRegisterMetaType<norva::worldmap::TWorldMapCoordinate>("norva::worldmap::TWorldMapCoordinate");
    qRegisterMetaType<TMapScaleFactor>("norva::cyclopedia::TMapScaleFactor");
}

TCyclopediaMapStorage::~TCyclopediaMapStorage() = default;

void TCyclopediaMapStorage::setStaticDataStorage(std::shared_ptr<TCyclopediaMapStaticDataStorage> pStaticDataStorage)
{
    m_pStaticDataStorage = std::move(pStaticDataStorage);
}

void TCyclopediaMapStorage::setAreaAndSubAreaData(TAreaExplorationStates AreaExplorationStates,
                                                  std::set<uint16_t> ExploredSubAreas,
                                                  std::set<uint16_t> UnlockableSubAreas)
{
    m_AreaExplorationStates = std::move(AreaExplorationStates);
    m_ExploredSubAreas = std::move(ExploredSubAreas);
    m_UnlockableSubAreas = std::move(UnlockableSubAreas);
    emit areaAndSubAreaDataChanged();
}

void TCyclopediaMapStorage::addActiveRaid(const TWorldMapCoordinate& Coordinate)
{
    m_ActiveRaids.insert(Coordinate);
    rebuildActiveRaidIndex();
    emit activeRaidAdded(Coordinate);
}

void TCyclopediaMapStorage::removeActiveRaid(const TWorldMapCoordinate& Coordinate)
{
    if (m_ActiveRaids.erase(Coordinate) == 0)
    {
        return;
    }
    rebuildActiveRaidIndex();
    // The rebuild announces each raid left; the last raid's end is announced here, so that the
    // map drops its marker.
    if (m_ActiveRaids.empty())
    {
        emit activeRaidsChanged();
    }
}

void TCyclopediaMapStorage::rebuildActiveRaidIndex()
{
    m_ActiveRaidIndex.clear();
    for (const TWorldMapCoordinate& Raid : m_ActiveRaids)
    {
        insertAtField(m_ActiveRaidIndex, Raid, norva::worldmap::TActiveRaidMapAreaData());
        emit activeRaidsChanged();
    }
}

bool TCyclopediaMapStorage::updateImminentRaidLevel(std::map<uint16_t, uint8_t>& Levels, uint16_t Id, uint8_t Level)
{
    const auto it = Levels.find(Id);
    if (it == Levels.end())
    {
        Levels.emplace(Id, Level);
        return Level != 0;
    }
    if (it->second == Level)
    {
        return false;
    }
    const uint8_t previous = it->second;
    it->second = Level;
    return Level > previous;
}

void TCyclopediaMapStorage::updateAreaImminentRaidLevel(uint16_t AreaId, uint8_t Level)
{
    if (!updateImminentRaidLevel(m_AreaImminentRaidLevels, AreaId, Level) || !m_pStaticDataStorage)
    {
        return;
    }
    const TStaticAreaData* pArea = m_pStaticDataStorage->findArea(AreaId);
    emit imminentRaidAnnouncement(pArea ? pArea->labelPosition : TWorldMapCoordinate(), AreaAnnouncementScaleFactor);
}

void TCyclopediaMapStorage::updateSubAreaImminentRaidLevel(uint16_t SubAreaId, uint8_t Level)
{
    if (!updateImminentRaidLevel(m_SubAreaImminentRaidLevels, SubAreaId, Level) || !m_pStaticDataStorage)
    {
        return;
    }
    const TStaticSubAreaData* pSubArea = m_pStaticDataStorage->findSubArea(SubAreaId);
    emit imminentRaidAnnouncement(pSubArea ? pSubArea->labelPosition : TWorldMapCoordinate(),
                                  SubAreaAnnouncementScaleFactor);
}

void TCyclopediaMapStorage::setViewpoints(uint16_t ExploringSubAreaId, uint8_t ViewpointCount,
                                          const TViewpointList& Viewpoints)
{
    m_ExploringSubAreaId = ExploringSubAreaId;
    m_ViewpointCount = ViewpointCount;
    m_Viewpoints.clear();
    m_ViewpointIndex.clear();
    emit viewpointsChanged();
    for (const auto& [Coordinate, State] : Viewpoints)
    {
        m_Viewpoints[Coordinate] = State;
        norva::worldmap::TViewpointMapAreaData Viewpoint;
        Viewpoint.found = State == 1;
        insertAtField(m_ViewpointIndex, Coordinate, Viewpoint);
        emit viewpointsChanged();
    }
}

void TCyclopediaMapStorage::addPassage(const TWorldMapCoordinate& Coordinate, const std::vector<uint16_t>& SubAreaIds)
{
    m_Passages[Coordinate] = SubAreaIds;
    norva::worldmap::TPassageMapAreaData Passage;
    Passage.subAreaIds = SubAreaIds;
    Passage.position = Coordinate;
    insertAtField(m_PassageIndex, Coordinate, Passage);
    emit passagesChanged();
}

void TCyclopediaMapStorage::setRaceKnown(uint16_t RaceId, bool Known)
{
    m_KnownRaces[RaceId] = Known;
}

void TCyclopediaMapStorage::setSubAreaMonsters(uint16_t SubAreaId, std::vector<TSubAreaMonster> Monsters)
{
    m_SubAreaMonsters[SubAreaId] = std::move(Monsters);
}

void TCyclopediaMapStorage::setAreaDonations(TAreaDonations AreaDonations)
{
    m_AreaDonations = std::move(AreaDonations);
    emit areaDonationsChanged();
}

void TCyclopediaMapStorage::setDonationThreshold(uint64_t DonationThreshold)
{
    m_DonationThreshold = DonationThreshold;
    emit areaDonationsChanged();
}

void TCyclopediaMapStorage::setPlayerArea(uint16_t AreaId)
{
    m_PlayerArea = AreaId;
    emit playerAreaChanged();
}

void TCyclopediaMapStorage::setClickedArea(uint16_t AreaId)
{
    if (AreaId == m_ClickedArea)
    {
        return;
    }
    m_ClickedArea = AreaId;
    emit clickedAreaChanged();
}

void TCyclopediaMapStorage::onPlayerCreatureAddedToGameSession(std::weak_ptr<norva::creatures::TCreature> pPlayer)
{
    if (const std::shared_ptr<norva::creatures::TCreature> pCreature = pPlayer.lock())
    {
        m_Connections.add(connect(pCreature.get(), &norva::creatures::TCreature::positionWasUpdated, this,
                                  &TCyclopediaMapStorage::onPlayerPositionWasUpdated));
    }
    m_PlayerPositionData.area = TWorldMapArea(m_PlayerPosition);
    emit playerPositionChanged();
}

void TCyclopediaMapStorage::onPlayerPositionWasUpdated(norva::worldmap::TWorldMapCoordinate WorldMapCoordinate)
{
    m_PlayerPosition = WorldMapCoordinate;
    m_PlayerPositionData.area = TWorldMapArea(WorldMapCoordinate);
    emit playerPositionChanged();
}

bool TCyclopediaMapStorage::isAreaFullyExplored(uint16_t AreaId) const
{
    const auto it = m_AreaExplorationStates.find(AreaId);
    return it != m_AreaExplorationStates.end() && it->second.explorationState == 3;
}

float TCyclopediaMapStorage::getAreaExploredFraction(uint16_t AreaId) const
{
    const auto it = m_AreaExplorationStates.find(AreaId);
    return it == m_AreaExplorationStates.end() ? 0.0f : it->second.exploredFraction;
}

bool TCyclopediaMapStorage::isSubAreaExplored(uint16_t SubAreaId) const
{
    return m_ExploredSubAreas.count(SubAreaId) != 0;
}

bool TCyclopediaMapStorage::isSubAreaUnlockable(uint16_t SubAreaId) const
{
    return m_UnlockableSubAreas.count(SubAreaId) != 0;
}

uint8_t TCyclopediaMapStorage::getAreaImminentRaidLevel(uint16_t AreaId) const
{
    const auto it = m_AreaImminentRaidLevels.find(AreaId);
    return it == m_AreaImminentRaidLevels.end() ? 0 : it->second;
}

uint8_t TCyclopediaMapStorage::getSubAreaImminentRaidLevel(uint16_t SubAreaId) const
{
    const auto it = m_SubAreaImminentRaidLevels.find(SubAreaId);
    return it == m_SubAreaImminentRaidLevels.end() ? 0 : it->second;
}

bool TCyclopediaMapStorage::getAreaDonationFlag(uint16_t AreaId) const
{
    const auto it = m_AreaDonations.find(AreaId);
    return it != m_AreaDonations.end() && it->second.donationFlag;
}

QString TCyclopediaMapStorage::getAreaDonationsTooltip() const
{
    if (!m_pStaticDataStorage)
    {
        return qtTrId("area_value_tooltip_no_values");
    }
    std::vector<std::pair<uint16_t, uint64_t>> Amounts;
    for (const auto& Entry : m_AreaDonations)
    {
        if (Entry.second.donatedAmount != 0)
        {
            Amounts.emplace_back(Entry.first, Entry.second.donatedAmount);
        }
    }
    if (Amounts.empty())
    {
        return qtTrId("area_value_tooltip_no_values");
    }
    std::stable_sort(Amounts.begin(), Amounts.end(),
                     [](const auto& Left, const auto& Right) { return Left.second > Right.second; });
    // Amounts are written the English way whatever the user's locale.
    const QLocale English(QLocale::English, QLocale::AnyCountry);
    QString Text = QStringLiteral("<table><tr><th colspan=2 align=center>") + qtTrId("area_value_tooltip") +
                   QStringLiteral("</th></tr>");
    for (const auto& [AreaId, Amount] : Amounts)
    {
        // Names come from the map asset; they are shown as text, never as markup.
        Text += QStringLiteral("<tr><td>") + m_pStaticDataStorage->getAreaName(AreaId).toHtmlEscaped() +
                QStringLiteral("</td><td align=right>") + English.toString(qulonglong(Amount)) +
                QStringLiteral("</td></tr>");
    }
    Text += QStringLiteral("</table>");
    return Text;
}

std::vector<TSubAreaMonster> TCyclopediaMapStorage::getSubAreaMonsters(uint16_t SubAreaId) const
{
    const auto it = m_SubAreaMonsters.find(SubAreaId);
    return it == m_SubAreaMonsters.end() ? std::vector<TSubAreaMonster>() : it->second;
}

bool TCyclopediaMapStorage::isRaceKnown(uint16_t RaceId) const
{
    const auto it = m_KnownRaces.find(RaceId);
    return it != m_KnownRaces.end() && it->second;
}

std::vector<TGenericWorldMapAreaData> TCyclopediaMapStorage::getPassagesInArea(const TWorldMapArea& Area) const
{
    return dataOf(m_PassageIndex.query(Area, 1));
}

std::vector<TGenericWorldMapAreaData> TCyclopediaMapStorage::getViewpointsInArea(const TWorldMapArea& Area) const
{
    return dataOf(m_ViewpointIndex.query(Area, 1));
}

std::vector<TGenericWorldMapAreaData> TCyclopediaMapStorage::getActiveRaidsInArea(const TWorldMapArea& Area) const
{
    return dataOf(m_ActiveRaidIndex.query(Area, 1));
}

} // namespace norva::cyclopedia

#include "moc_cyclopediamapstorage.cpp"
