#pragma once

#include "cyclopedia/partyhuntstorage.h"
#include "shared/rowwisevectorlistmodel.h"

#include <QSortFilterProxyModel>

#include <cstdint>
#include <vector>

namespace norva::gamewindow
{

// The members of the party hunt, one row each, with whether the row is the party leader's.
class TPartyHuntMembersListModel : public ::shared::TRowWiseVectorListModel<norva::cyclopedia::TPartyMemberData>
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    enum ERole
    {
        CharacterIdRole = 257,
        NameRole,
        IsInPartyRole,
        GainRole,
        WasteRole,
        BalanceRole,
        DamageRole,
        HealingRole,
        IsLeaderRole
    };

    explicit TPartyHuntMembersListModel(QObject* pParent = nullptr);

    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // Row by row, as the base replaces them; the count's signal follows a change of the count.
    void setValues(TValues Values) override;
    // A different leader refreshes only the leader role of every row.
    void setPartyLeaderId(std::uint32_t LeaderId);
    std::uint32_t getPartyLeaderId() const { return m_PartyLeaderId; }

signals:
    void rowCountChanged();

private:
    std::uint32_t m_PartyLeaderId = 0;
};

// The members ordered by name regardless of case.
class TPartyHuntMembersListModelSortFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TPartyHuntMembersListModelSortFilterProxy(QObject* pParent = nullptr);

    TPartyHuntMembersListModel& getMembersModel() { return m_Model; }

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;

private:
    TPartyHuntMembersListModel m_Model;
};

} // namespace norva::gamewindow
