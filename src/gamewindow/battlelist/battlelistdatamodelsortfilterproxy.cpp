#include "gamewindow/battlelist/battlelistdatamodelsortfilterproxy.h"

#include "creatures/battlelist/battlelistrules.h"
#include "creatures/creaturestorage.h"
#include "game/sessioninterface/igamesession.h"
#include "gamewindow/battlelist/battlelistdatamodel.h"

namespace norva::gamewindow
{

namespace
{

norva::creatures::TBattleListSortValues sortValuesAt(const QModelIndex& Index)
{
    // The entry model's rows are read directly: a sort compares each row many times.
    if (const auto* pModel = qobject_cast<const TBattleListDataModel*>(Index.model()))
    {
        const auto& Entries = pModel->getEntries();
        const auto Row = static_cast<std::size_t>(Index.row());
        if (Index.isValid() && Row < Entries.size())
        {
            return norva::creatures::sortValuesOf(Entries[Row]);
        }
    }
    norva::creatures::TBattleListSortValues Values;
    Values.creatureId = Index.data(TBattleListDataModel::CreatureIdRole).toUInt();
    Values.name = Index.data(TBattleListDataModel::CreatureNameRole).toString();
    Values.healthFraction = Index.data(TBattleListDataModel::HealthProgressbarPercentRole).toFloat();
    Values.becomesVisibleOrder = Index.data(TBattleListDataModel::CreatureBecomesVisibleOrderRole).toUInt();
    Values.distance = Index.data(TBattleListDataModel::DistanceToPlayerRole).toUInt();
    return Values;
}

} // namespace

TBattleListDataModelSortFilterProxy::TBattleListDataModelSortFilterProxy(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);
}

TBattleListDataModelSortFilterProxy::~TBattleListDataModelSortFilterProxy() = default;

void TBattleListDataModelSortFilterProxy::setOptions(const norva::config::TBattleListWidgetOptions& Options)
{
    if (Options == m_Options)
    {
        return;
    }
    m_Options = Options;
    invalidate();
}

void TBattleListDataModelSortFilterProxy::setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    setCreatureStorage(pGameSession ? pGameSession->getCreatureStorage() : nullptr);
}

void TBattleListDataModelSortFilterProxy::setCreatureStorage(
    std::shared_ptr<norva::creatures::TCreatureStorage> pCreatureStorage)
{
    m_pCreatureStorage.reset();
    m_pCreatureStorage = std::move(pCreatureStorage);
    invalidate();
}

bool TBattleListDataModelSortFilterProxy::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    if (!sourceModel())
    {
        return false;
    }
    const QModelIndex Index = sourceModel()->index(SourceRow, 0, SourceParent);
    if (!Index.isValid())
    {
        return false;
    }
    if (!m_pCreatureStorage)
    {
        return true;
    }
    const auto pCreature = m_pCreatureStorage->getCreature(Index.data(TBattleListDataModel::CreatureIdRole).toUInt());
    if (!pCreature)
    {
        return true;
    }
    if (m_Options.isPartyView)
    {
        if (!pCreature->isInParty())
        {
            return false;
        }
    }
    else if (!Index.data(TBattleListDataModel::IsInViewportRole).toBool())
    {
        return false;
    }
    return !norva::creatures::isHiddenByBattleListFilters(*pCreature, m_Options.filters);
}

bool TBattleListDataModelSortFilterProxy::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    if (!sourceModel())
    {
        return false;
    }
    return norva::creatures::isBattleListEntryBefore(sortValuesAt(Left), sortValuesAt(Right), m_Options.sortOrder);
}

} // namespace norva::gamewindow

#include "moc_battlelistdatamodelsortfilterproxy.cpp"
