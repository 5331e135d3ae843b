#include "prey/ui/preyhuntingtaskracemodel.h"

namespace norva::prey
{

namespace
{

// The reward row of a rating; null when the race has none for it.
const norva::prey::TPreyHuntingTaskReward* huntingTaskRewardOf(const norva::prey::TPreyHuntingTaskRaceInfo& Race,
                                                               quint8 Rating)
{
    const auto Found = Race.rewardsByRating.find(Rating);
    return Found != Race.rewardsByRating.end() ? &Found->second : nullptr;
}

} // namespace

TPreyHuntingTaskRaceInfoModel::TPreyHuntingTaskRaceInfoModel(QObject* pParent)
    : ::shared::TRowWiseVectorListModel<norva::prey::TPreyHuntingTaskRaceInfo>(pParent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &TPreyHuntingTaskRaceInfoModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TPreyHuntingTaskRaceInfoModel::rowCountChanged);
}

QVariant TPreyHuntingTaskRaceInfoModel::data(const QModelIndex& Index, int Role) const
{
    const norva::prey::TPreyHuntingTaskRaceInfo* pRace = valueAt(Index);
    if (!pRace)
    {
        return {};
    }
    const auto* pLowest = huntingTaskRewardOf(*pRace, 1);
    const auto* pHighest = huntingTaskRewardOf(*pRace, 5);
    const auto Amount =
        [](const norva::prey::TPreyHuntingTaskReward* pReward, quint16 norva::prey::TPreyHuntingTaskReward::*pField)
    { return QVariant::fromValue<quint16>(pReward ? pReward->*pField : quint16(0)); };
    using norva::prey::TPreyHuntingTaskReward;
    switch (Role)
    {
    case IdRole:
        return QVariant::fromValue<quint16>(pRace->raceId);
    case NameRole:
        return pRace->name;
    case SmallHuntAmountRole:
        return Amount(pLowest, &TPreyHuntingTaskReward::smallHuntKills);
    case BigHuntAmountRole:
        return Amount(pLowest, &TPreyHuntingTaskReward::bigHuntKills);
    case SmallHuntAmountMinimumRewardRole:
        return Amount(pLowest, &TPreyHuntingTaskReward::smallHuntReward);
    case BigHuntAmountMinimumRewardRole:
        return Amount(pLowest, &TPreyHuntingTaskReward::bigHuntReward);
    case SmallHuntAmountMaximumRewardRole:
        return Amount(pHighest, &TPreyHuntingTaskReward::smallHuntReward);
    case BigHuntAmountMaximumRewardRole:
        return Amount(pHighest, &TPreyHuntingTaskReward::bigHuntReward);
    case BigHuntAmountUnlockedRole:
        return pRace->bigHuntAmountUnlocked;
    case IsPreySelectedRole:
        return pRace->isPreySelected;
    default:
        return {};
    }
}

QHash<int, QByteArray> TPreyHuntingTaskRaceInfoModel::roleNames() const
{
    return {{IdRole, "id"},
            {NameRole, "name"},
            {SmallHuntAmountRole, "smallHuntAmount"},
            {BigHuntAmountRole, "bigHuntAmount"},
            {SmallHuntAmountMinimumRewardRole, "smallHuntAmountMinimumReward"},
            {BigHuntAmountMinimumRewardRole, "bigHuntAmountMinimumReward"},
            {SmallHuntAmountMaximumRewardRole, "smallHuntAmountMaximumReward"},
            {BigHuntAmountMaximumRewardRole, "bigHuntAmountMaximumReward"},
            {BigHuntAmountUnlockedRole, "bigHuntAmountUnlocked"},
            {IsPreySelectedRole, "isPreySelected"}};
}

TPreyHuntingTaskRaceInfoSortProxyModel::TPreyHuntingTaskRaceInfoSortProxyModel(QObject* pParent)
    : TPreyRaceSortProxyModel(TPreyHuntingTaskRaceInfoModel::NameRole,
                              TPreyHuntingTaskRaceInfoModel::IsPreySelectedRole, pParent)
{
    setSourceModel(&m_Model);
    sort(0, Qt::AscendingOrder);
}

} // namespace norva::prey

#include "moc_preyhuntingtaskracemodel.cpp"
