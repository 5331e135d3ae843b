#include "gamewindow/analysers/partyhuntmemberslistmodel.h"

namespace norva::gamewindow
{

TPartyHuntMembersListModel::TPartyHuntMembersListModel(QObject* pParent)
    : TRowWiseVectorListModel(pParent)
{
}

QVariant TPartyHuntMembersListModel::data(const QModelIndex& Index, int Role) const
{
    const norva::cyclopedia::TPartyMemberData* pMember = valueAt(Index);
    if (!pMember)
    {
        return QVariant();
    }
    switch (Role)
    {
    case CharacterIdRole:
        return QVariant::fromValue<uint>(pMember->characterID);
    case NameRole:
        return pMember->name;
    case IsInPartyRole:
        return pMember->isInParty;
    case GainRole:
        return QVariant::fromValue<qulonglong>(pMember->gain);
    case WasteRole:
        return QVariant::fromValue<qulonglong>(pMember->waste);
    case BalanceRole:
        return QVariant::fromValue<qlonglong>(pMember->balance);
    case DamageRole:
        return QVariant::fromValue<uint>(pMember->damage);
    case HealingRole:
        return QVariant::fromValue<uint>(pMember->healing);
    case IsLeaderRole:
        return pMember->characterID == m_PartyLeaderId;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TPartyHuntMembersListModel::roleNames() const
{
    return {{CharacterIdRole, "characterID"},
            {NameRole, "name"},
            {IsInPartyRole, "isInParty"},
            {GainRole, "gain"},
            {WasteRole, "waste"},
            {BalanceRole, "balance"},
            {DamageRole, "damage"},
            {HealingRole, "healing"},
            {IsLeaderRole, "isLeader"}};
}

void TPartyHuntMembersListModel::setValues(TValues Values)
{
    const int OldRows = rowCount();
    TRowWiseVectorListModel::setValues(std::move(Values));
    if (OldRows != rowCount())
    {
        emit rowCountChanged();
    }
}

void TPartyHuntMembersListModel::setPartyLeaderId(std::uint32_t LeaderId)
{
    if (LeaderId == m_PartyLeaderId)
    {
        return;
    }
    m_PartyLeaderId = LeaderId;
    emitDataChangedForAllRows({IsLeaderRole});
}

TPartyHuntMembersListModelSortFilterProxy::TPartyHuntMembersListModelSortFilterProxy(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);
    setSourceModel(&m_Model);
    invalidate();
}

bool TPartyHuntMembersListModelSortFilterProxy::filterAcceptsRow(int, const QModelIndex&) const
{
    return true;
}

bool TPartyHuntMembersListModelSortFilterProxy::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    return QString::compare(Left.data(TPartyHuntMembersListModel::NameRole).toString(),
                            Right.data(TPartyHuntMembersListModel::NameRole).toString(), Qt::CaseInsensitive) < 0;
}

} // namespace norva::gamewindow

#include "moc_partyhuntmemberslistmodel.cpp"
