#include "cyclopedia/ui/characterinfolists/itemsummarymodelsortfilterproxy.h"

#include "cyclopedia/ui/characterinfolists/itemsummarymodel.h"

namespace norva::cyclopedia
{
namespace
{

const norva::cyclopedia::TItemInformation* itemAt(const TItemSummaryModel& Model, int Row)
{
    const auto& Items = Model.getValues();
    return Row >= 0 && std::size_t(Row) < Items.size() ? &Items[std::size_t(Row)] : nullptr;
}

} // namespace

TItemSummaryModelSortFilterProxy::TItemSummaryModelSortFilterProxy(
    std::shared_ptr<const norva::config::TClientOptions> pClientOptions, QObject* pParent)
    : QSortFilterProxyModel(pParent)
    , m_pModel(new TItemSummaryModel(std::move(pClientOptions), this))
{
    setSourceModel(m_pModel);
}

TItemSummaryModelSortFilterProxy::~TItemSummaryModelSortFilterProxy() = default;

void TItemSummaryModelSortFilterProxy::setItems(std::vector<norva::cyclopedia::TItemInformation> Items)
{
    m_pModel->setValues(std::move(Items));
}

void TItemSummaryModelSortFilterProxy::setFlag(bool& Flag, bool Value)
{
    if (Flag == Value)
    {
        return;
    }
    Flag = Value;
    invalidateFilter();
    emit filterChanged();
}

void TItemSummaryModelSortFilterProxy::setShowInventory(bool Show)
{
    setFlag(m_ShowInventory, Show);
}

void TItemSummaryModelSortFilterProxy::setShowStash(bool Show)
{
    setFlag(m_ShowStash, Show);
}

void TItemSummaryModelSortFilterProxy::setShowDepot(bool Show)
{
    setFlag(m_ShowDepot, Show);
}

void TItemSummaryModelSortFilterProxy::setShowInbox(bool Show)
{
    setFlag(m_ShowInbox, Show);
}

void TItemSummaryModelSortFilterProxy::setShowStoreInbox(bool Show)
{
    setFlag(m_ShowStoreInbox, Show);
}

void TItemSummaryModelSortFilterProxy::updateNameFilter(const QString& NameFilter)
{
    if (NameFilter != m_NameFilter)
    {
        m_NameFilter = NameFilter;
        invalidateFilter();
    }
}

bool TItemSummaryModelSortFilterProxy::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    if (SourceParent.isValid())
    {
        return false;
    }
    const norva::cyclopedia::TItemInformation* pItem = itemAt(*m_pModel, SourceRow);
    if (!pItem)
    {
        return false;
    }
    const bool InChosenPlace = (m_ShowInventory && pItem->inventoryAmount > 0) ||
                               (m_ShowStash && pItem->stashAmount > 0) || (m_ShowDepot && pItem->depotAmount > 0) ||
                               (m_ShowInbox && pItem->inboxAmount > 0) ||
                               (m_ShowStoreInbox && pItem->storeInboxAmount > 0);
    return InChosenPlace && (m_NameFilter.isEmpty() || pItem->name.contains(m_NameFilter, Qt::CaseInsensitive));
}

bool TItemSummaryModelSortFilterProxy::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    const norva::cyclopedia::TItemInformation* pLeft = itemAt(*m_pModel, Left.row());
    const norva::cyclopedia::TItemInformation* pRight = itemAt(*m_pModel, Right.row());
    if (!pLeft || !pRight)
    {
        return pLeft && !pRight;
    }
    const int NameOrder = QString::compare(pLeft->name, pRight->name, Qt::CaseInsensitive);
    if (NameOrder != 0)
    {
        return NameOrder < 0;
    }
    return TItemSummaryModel::upgradeTierOf(*pLeft) < TItemSummaryModel::upgradeTierOf(*pRight);
}

} // namespace norva::cyclopedia

#include "moc_itemsummarymodelsortfilterproxy.cpp"
