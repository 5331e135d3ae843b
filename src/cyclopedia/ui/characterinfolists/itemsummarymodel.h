#pragma once

#include "cyclopedia/characterinforecords.h"
#include "shared/simplevectorabstractlistmodel.h"

#include <memory>

namespace norva::config
{
class TClientOptions;
}

namespace norva::cyclopedia
{

// The objects a character owns, one row per object type and upgrade tier, with the amount in
// each place and the loot value marker the client options ask for.
class TItemSummaryModel : public ::shared::TSimpleVectorAbstractListModel<norva::cyclopedia::TItemInformation>
{
    Q_OBJECT

public:
    enum Roles
    {
        AppearanceTypeIdRole = Qt::UserRole + 1,
        UpgradeTierRole,
        NameRole,
        InventoryAmountRole,
        StashAmountRole,
        DepotAmountRole,
        InboxAmountRole,
        StoreInboxAmountRole,
        TotalAmountRole,
        LootValueSourceUnderRole,
        LootValueSourceOverRole,
    };

    // The options may be empty: no row shows a loot value marker then.
    explicit TItemSummaryModel(std::shared_ptr<const norva::config::TClientOptions> pClientOptions,
                               QObject* pParent = nullptr);
    ~TItemSummaryModel() override;

    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The row's tier when it has one, else 0.
    static int upgradeTierOf(const norva::cyclopedia::TItemInformation& Item);

private:
    std::shared_ptr<const norva::config::TClientOptions> m_pClientOptions;
};

} // namespace norva::cyclopedia
