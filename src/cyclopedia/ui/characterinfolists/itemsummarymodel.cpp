#include "cyclopedia/ui/characterinfolists/itemsummarymodel.h"

#include "config/clientoptions.h"
#include "shared/imageproviders.h"

namespace norva::cyclopedia
{

TItemSummaryModel::TItemSummaryModel(std::shared_ptr<const norva::config::TClientOptions> pClientOptions,
                                     QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
    , m_pClientOptions(std::move(pClientOptions))
{
}

TItemSummaryModel::~TItemSummaryModel() = default;

int TItemSummaryModel::upgradeTierOf(const norva::cyclopedia::TItemInformation& Item)
{
    return Item.hasUpgradeTier ? int(Item.upgradeTier) : 0;
}

QVariant TItemSummaryModel::data(const QModelIndex& Index, int Role) const
{
    const norva::cyclopedia::TItemInformation* pItem = valueAt(Index);
    if (!pItem)
    {
        return QVariant();
    }
    const int LootStyle = m_pClientOptions ? m_pClientOptions->getColorizeLootStyle() : 0;
    switch (Role)
    {
    case AppearanceTypeIdRole:
        return int(pItem->appearanceTypeId);
    case UpgradeTierRole:
        return upgradeTierOf(*pItem);
    case NameRole:
        return pItem->name;
    case InventoryAmountRole:
        return pItem->inventoryAmount;
    case StashAmountRole:
        return pItem->stashAmount;
    case DepotAmountRole:
        return pItem->depotAmount;
    case InboxAmountRole:
        return pItem->inboxAmount;
    case StoreInboxAmountRole:
        return pItem->storeInboxAmount;
    case TotalAmountRole:
        // Summed wide so that large amounts in several places cannot overflow.
        return qint64(pItem->inventoryAmount) + pItem->stashAmount + pItem->depotAmount + pItem->inboxAmount +
               pItem->storeInboxAmount;
    case LootValueSourceUnderRole:
        return LootStyle == 1 && pItem->lootValueClass != 0
                   ? ::shared::containerSlotGlowingBordersImageSource(pItem->lootValueClass)
                   : QString();
    case LootValueSourceOverRole:
        return LootStyle == 2 && pItem->lootValueClass != 0
                   ? ::shared::containerSlotColorEdgesImageSource(pItem->lootValueClass)
                   : QString();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TItemSummaryModel::roleNames() const
{
    return {
        {AppearanceTypeIdRole, "appearanceTypeID"},
        {UpgradeTierRole, "upgradeTier"},
        {NameRole, "name"},
        {InventoryAmountRole, "inventoryAmount"},
        {StashAmountRole, "stashAmount"},
        {DepotAmountRole, "depotAmount"},
        {InboxAmountRole, "inboxAmount"},
        {StoreInboxAmountRole, "storeInboxAmount"},
        {TotalAmountRole, "totalAmount"},
        {LootValueSourceUnderRole, "lootValueSourceUnder"},
        {LootValueSourceOverRole, "lootValueSourceOver"},
    };
}

} // namespace norva::cyclopedia

#include "moc_itemsummarymodel.cpp"
