#include "teamfinder/teamfinderactivitynameresolver.h"

#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/monsterstaticdata.h"
#include "cyclopedia/staticdata.h"
#include "shared/textformatting.h"

#include <algorithm>

namespace norva::teamfinder
{

namespace
{

QString unspecifiedActivityText()
{
    return qtTrId("teamfinder_unspecified_activity");
}

QString bossName(std::uint16_t RaceId)
{
    const auto* pBoss = norva::cyclopedia::findMonsterStaticData(RaceId, norva::cyclopedia::getStaticBosses());
    return pBoss ? ::shared::capitalizeWords(pBoss->Name) : QString();
}

} // namespace

QString activityTypeText(ETeamActivityKind Kind)
{
    switch (Kind)
    {
    case ETeamActivityKind::Boss:
        return qtTrId("teamfinder_activty_boss").trimmed();
    case ETeamActivityKind::Hunt:
        return qtTrId("teamfinder_activty_hunt").trimmed();
    case ETeamActivityKind::Quest:
        return qtTrId("teamfinder_activty_quest").trimmed();
    case ETeamActivityKind::Other:
        return qtTrId("teamfinder_activty_other").trimmed();
    default:
        return qtTrId("dummy_unknown").trimmed();
    }
}

TTeamfinderActivityNameResolver::TTeamfinderActivityNameResolver(
    std::shared_ptr<const norva::cyclopedia::TCyclopediaMapStaticDataStorage> pMapStaticData)
    : m_pMapStaticData(std::move(pMapStaticData))
{
}

QString TTeamfinderActivityNameResolver::activityName(const TTeamActivity& Activity) const
{
    QString Name;
    switch (Activity.kind())
    {
    case ETeamActivityKind::None:
        break;
    case ETeamActivityKind::Boss:
    {
        const std::uint16_t RaceId = std::get<TTeamActivity::TBoss>(Activity.value()).raceId;
        Name = RaceId == 0 ? unspecifiedActivityText() : bossName(RaceId);
        break;
    }
    case ETeamActivityKind::Hunt:
    {
        const auto& Hunt = std::get<TTeamActivity::THunt>(Activity.value());
        if (Hunt.areaId == 0)
        {
            Name = unspecifiedActivityText();
        }
        else if (m_pMapStaticData)
        {
            Name = Hunt.subAreaId != 0 ? m_pMapStaticData->getSubAreaName(Hunt.subAreaId)
                                       : m_pMapStaticData->getAreaName(Hunt.areaId);
        }
        break;
    }
    case ETeamActivityKind::Quest:
    {
        const std::uint32_t QuestId = std::get<TTeamActivity::TQuest>(Activity.value()).questId;
        if (QuestId == 0)
        {
            Name = unspecifiedActivityText();
        }
        else if (const auto Quest = norva::cyclopedia::findQuest(QuestId))
        {
            Name = Quest->Name;
        }
        break;
    }
    case ETeamActivityKind::Other:
        Name = unspecifiedActivityText();
        break;
    }
    return Name.trimmed();
}

QString TTeamfinderActivityNameResolver::activityAlias(const TTeamActivity& Activity) const
{
    const auto* pHunt = std::get_if<TTeamActivity::THunt>(&Activity.value());
    if (!pHunt || !m_pMapStaticData)
    {
        return QString();
    }
    if (pHunt->subAreaId != 0)
    {
        const auto* pSubArea = m_pMapStaticData->findSubArea(pHunt->subAreaId);
        return pSubArea ? pSubArea->alias.trimmed() : QString();
    }
    const auto* pArea = m_pMapStaticData->findArea(pHunt->areaId);
    return pArea ? pArea->alias.trimmed() : QString();
}

} // namespace norva::teamfinder
