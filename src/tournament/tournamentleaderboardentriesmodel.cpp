#include "tournament/tournamentleaderboardentriesmodel.h"

#include "contracts/formatting/amountformatters.h"

#include <algorithm>

namespace norva::tournament
{

TTournamentLeaderboardEntriesModel::TTournamentLeaderboardEntriesModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
}

TTournamentLeaderboardEntriesModel::~TTournamentLeaderboardEntriesModel() = default;

QVariant TTournamentLeaderboardEntriesModel::data(const QModelIndex& Index, int Role) const
{
    const TTournamentLeaderboardEntry* pEntry = valueAt(Index);
    if (!pEntry)
    {
        return {};
    }
    switch (Role)
    {
    case RankRole:
        return QVariant::fromValue<uint>(pEntry->rank);
    case CharacterRole:
        return pEntry->character;
    case VocationRole:
        return pEntry->vocation;
    case ScoreRole:
        return norva::contracts::formatNumberWithThousandSeparators(static_cast<std::int64_t>(pEntry->score));
    case IsOnlineRole:
        return pEntry->isOnline;
    case MovementRole:
        return (pEntry->movement == MovingUpInRank || pEntry->movement == MovingDownInRank) ? pEntry->movement
                                                                                            : int(NoMovement);
    case PreviousRankRole:
        return QVariant::fromValue<uint>(pEntry->previousRank);
    case ShowMovementInIntenseColorsRole:
        return pEntry->showMovementInIntenseColors;
    case NorvaCoinsRole:
        return QVariant::fromValue<uint>(pEntry->norvaCoins);
    case TournamentCoinsRole:
        return QVariant::fromValue<uint>(pEntry->tournamentCoins);
    case VouchersRole:
        return QVariant::fromValue<uint>(pEntry->vouchers);
    case TrophyIdRole:
        return QVariant::fromValue<uint>(pEntry->trophyId);
    case RewardItemIdRole:
        return QVariant::fromValue<uint>(pEntry->rewardItemId);
    case DeedIdRole:
        return QVariant::fromValue<uint>(pEntry->deedId);
    default:
        return {};
    }
}

QHash<int, QByteArray> TTournamentLeaderboardEntriesModel::roleNames() const
{
    QHash<int, QByteArray> Names = TSimpleVectorAbstractListModel::roleNames();
    Names.insert(RankRole, "rank");
    Names.insert(CharacterRole, "character");
    Names.insert(VocationRole, "vocation");
    Names.insert(ScoreRole, "score");
    Names.insert(IsOnlineRole, "isOnline");
    Names.insert(MovementRole, "movement");
    Names.insert(PreviousRankRole, "previousRank");
    Names.insert(ShowMovementInIntenseColorsRole, "showMovementInIntenseColors");
    Names.insert(NorvaCoinsRole, "norvaCoins");
    Names.insert(TournamentCoinsRole, "tournamentCoins");
    Names.insert(VouchersRole, "vouchers");
    Names.insert(TrophyIdRole, "trophyID");
    Names.insert(RewardItemIdRole, "rewardItemID");
    Names.insert(DeedIdRole, "deedID");
    return Names;
}

void TTournamentLeaderboardEntriesModel::setValues(TValues Values)
{
    const int OldCount = int(m_Values.size());
    const int NewCount = int(Values.size());
    if (NewCount < OldCount)
    {
        beginRemoveRows(QModelIndex(), NewCount, OldCount - 1);
        m_Values = std::move(Values);
        endRemoveRows();
    }
    else if (NewCount > OldCount)
    {
        beginInsertRows(QModelIndex(), OldCount, NewCount - 1);
        m_Values = std::move(Values);
        endInsertRows();
    }
    else
    {
        m_Values = std::move(Values);
    }
    const int Common = std::min(OldCount, NewCount);
    if (Common > 0)
    {
        emit dataChanged(index(0, 0), index(Common - 1, 0), {});
    }
}

TTournamentLeaderboardData::TTournamentLeaderboardData(TTournamentLeaderboardEntries Entries, QObject* pParent)
    : QObject(pParent)
{
    m_Model.setValues(std::move(Entries));
}

TTournamentLeaderboardData::~TTournamentLeaderboardData() = default;

QObject* TTournamentLeaderboardData::getLeaderboardEntryModel()
{
    return &m_Model;
}

const TTournamentLeaderboardEntriesModel& TTournamentLeaderboardData::getModel() const
{
    return m_Model;
}

} // namespace norva::tournament

#include "moc_tournamentleaderboardentriesmodel.cpp"
