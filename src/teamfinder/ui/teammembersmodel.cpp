#include "teamfinder/ui/teammembersmodel.h"

#include "protocol/enumconverters.h"

namespace norva::teamfinder
{

using norva::teamfinder::ETeamMemberStatus;

int teamFinderStatusRank(int Status)
{
    // Not in team (0) and values outside the schema come last.
    return Status >= 1 && Status <= 4 ? Status : 5;
}

QString teamFinderStatusText(ETeamMemberStatus Status)
{
    switch (Status)
    {
    case ETeamMemberStatus::Request:
        return qtTrId("teamfinder_status_request");
    case ETeamMemberStatus::Invited:
        return qtTrId("teamfinder_status_invited");
    case ETeamMemberStatus::Accepted:
        return qtTrId("teamfinder_status_accepted");
    case ETeamMemberStatus::Rejected:
        return qtTrId("teamfinder_status_rejected");
    case ETeamMemberStatus::NotInTeam:
        break;
    }
    return QString();
}

TTeamMembersModel::TTeamMembersModel(QObject* pParent)
    : TPartialUpdateVectorAbstractListModel(pParent)
{
}

TTeamMembersModel::~TTeamMembersModel() = default;

void TTeamMembersModel::setEntries(const TEntries& Members)
{
    TPartialUpdateVectorAbstractListModel::setEntries(Members);
    m_Counts = TCounts();
    for (const auto& Member : getEntries())
    {
        switch (Member.status)
        {
        case ETeamMemberStatus::Accepted:
            ++m_Counts.accepted;
            switch (Member.vocation)
            {
            case norva::teamfinder::TeamVocationDruid:
                ++m_Counts.druid;
                break;
            case norva::teamfinder::TeamVocationKnight:
                ++m_Counts.knight;
                break;
            case norva::teamfinder::TeamVocationPaladin:
                ++m_Counts.paladin;
                break;
            case norva::teamfinder::TeamVocationSorcerer:
                ++m_Counts.sorcerer;
                break;
            default:
                break;
            }
            break;
        case ETeamMemberStatus::Invited:
            ++m_Counts.invited;
            break;
        case ETeamMemberStatus::Rejected:
            ++m_Counts.rejected;
            break;
        case ETeamMemberStatus::Request:
            ++m_Counts.pending;
            break;
        default:
            break;
        }
    }
}

void TTeamMembersModel::setOwnName(const QString& Name)
{
    if (m_OwnName != Name)
    {
        m_OwnName = Name;
        if (rowCount() > 0)
        {
            emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {IsLeaderRole});
        }
    }
}

QVariant TTeamMembersModel::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid() || Index.row() < 0 || Index.row() >= rowCount())
    {
        return QVariant();
    }
    const auto& Member = getEntries()[static_cast<std::size_t>(Index.row())];
    switch (Role)
    {
    case CharacterIdRole:
        return Member.characterId;
    case NameRole:
        return Member.name;
    case LevelRole:
        return Member.level;
    case VocationRole:
        return Member.vocation;
    case VocationStringRole:
        return norva::protocol::getVocationName(false, Member.vocation);
    case StatusRole:
        return static_cast<int>(Member.status);
    case IsLeaderRole:
        return Member.name == m_OwnName;
    case StatusStringRole:
        return teamFinderStatusText(Member.status);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TTeamMembersModel::roleNames() const
{
    return {{CharacterIdRole, "characterId"},
            {NameRole, "name"},
            {LevelRole, "level"},
            {VocationRole, "vocation"},
            {VocationStringRole, "vocationString"},
            {StatusRole, "status"},
            {IsLeaderRole, "isLeader"},
            {StatusStringRole, "statusString"}};
}

TTeamMembersSortProxyModel::TTeamMembersSortProxyModel(TTeamMembersModel* pSource, QObject* pParent)
    : QSortFilterProxyModel(pParent)
    , m_pSource(pSource)
{
    setSourceModel(pSource);
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);
}

TTeamMembersSortProxyModel::~TTeamMembersSortProxyModel() = default;

bool TTeamMembersSortProxyModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    const int LeftRank = teamFinderStatusRank(Left.data(TTeamMembersModel::StatusRole).toInt());
    const int RightRank = teamFinderStatusRank(Right.data(TTeamMembersModel::StatusRole).toInt());
    if (LeftRank != RightRank)
    {
        return LeftRank < RightRank;
    }
    return Left.data(TTeamMembersModel::NameRole).toString() < Right.data(TTeamMembersModel::NameRole).toString();
}

} // namespace norva::gamewindow

#include "moc_teammembersmodel.cpp"
