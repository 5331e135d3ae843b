#include "gamewindow/battlelist/battlelistdatamodelsortfilterproxy.h"

#include "creatures/battlelist/battlelistrules.h"
#include "creatures/creaturestorage.h"
#include "game/sessioninterface/igamesession.h"
#include "gamewindow/battlelist/battlelistdatamodel.h"
#include "protocol/enumconverters.h"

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
    // A re-filter after an options or storage change comes as a layout change.
    const auto Update = &TBattleListDataModelSortFilterProxy::updateEmptyText;
    connect(this, &QAbstractItemModel::rowsInserted, this, Update);
    connect(this, &QAbstractItemModel::rowsRemoved, this, Update);
    connect(this, &QAbstractItemModel::modelReset, this, Update);
    connect(this, &QAbstractItemModel::layoutChanged, this, Update);
    updateEmptyText();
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

void TBattleListDataModelSortFilterProxy::setSourceModel(QAbstractItemModel* pSourceModel)
{
    for (const auto& Connection : m_SourceConnections)
    {
        disconnect(Connection);
    }
    m_SourceConnections.clear();
    QSortFilterProxyModel::setSourceModel(pSourceModel);
    if (pSourceModel)
    {
        // Rows this list hides change what its empty text says without changing its own rows.
        const auto Update = &TBattleListDataModelSortFilterProxy::updateEmptyText;
        m_SourceConnections = {connect(pSourceModel, &QAbstractItemModel::dataChanged, this, Update),
                               connect(pSourceModel, &QAbstractItemModel::rowsInserted, this, Update),
                               connect(pSourceModel, &QAbstractItemModel::rowsRemoved, this, Update),
                               connect(pSourceModel, &QAbstractItemModel::modelReset, this, Update)};
    }
    updateEmptyText();
}

TBattleListDataModelSortFilterProxy::ERowShown
TBattleListDataModelSortFilterProxy::rowShown(int SourceRow, const QModelIndex& SourceParent) const
{
    if (!sourceModel())
    {
        return ERowShown::No;
    }
    const QModelIndex Index = sourceModel()->index(SourceRow, 0, SourceParent);
    if (!Index.isValid())
    {
        return ERowShown::No;
    }
    if (!m_pCreatureStorage)
    {
        return ERowShown::Yes;
    }
    const auto pCreature = m_pCreatureStorage->getCreature(Index.data(TBattleListDataModel::CreatureIdRole).toUInt());
    if (!pCreature)
    {
        return ERowShown::Yes;
    }
    if (m_Options.isPartyView)
    {
        if (!pCreature->isInParty())
        {
            return ERowShown::No;
        }
    }
    else if (!Index.data(TBattleListDataModel::IsInViewportRole).toBool())
    {
        return ERowShown::No;
    }
    return norva::creatures::isHiddenByBattleListFilters(*pCreature, m_Options.filters) ? ERowShown::NotForTheFilters
                                                                                         : ERowShown::Yes;
}

bool TBattleListDataModelSortFilterProxy::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    return rowShown(SourceRow, SourceParent) == ERowShown::Yes;
}

QString TBattleListDataModelSortFilterProxy::getEmptyText() const
{
    return m_pEmptyTextId ? qtTrId(m_pEmptyTextId) : QString();
}

QString TBattleListDataModelSortFilterProxy::rowTooltip(const QString& Name, int Vocation, uint Distance,
                                                        bool InViewport) const
{
    QStringList Lines{Name};
    // Monsters, non-player characters and players without a vocation carry 0.
    if (Vocation >= 1 && Vocation <= 4)
    {
        Lines.append(norva::protocol::getVocationName(false, Vocation));
    }
    if (Distance == 0)
    {
        Lines.append(qtTrId("battlelist_row_distance_own_field"));
    }
    else if (Distance == 1)
    {
        Lines.append(qtTrId("battlelist_row_distance_one_field"));
    }
    else
    {
        Lines.append(qtTrId("battlelist_row_distance_fields").arg(Distance));
    }
    if (!InViewport)
    {
        Lines.append(qtTrId("battlelist_row_out_of_view"));
    }
    return Lines.join(QLatin1Char('\n'));
}

void TBattleListDataModelSortFilterProxy::updateEmptyText()
{
    const char* pId = nullptr;
    if (rowCount() == 0)
    {
        bool HiddenByFilters = false;
        const int SourceRows = sourceModel() ? sourceModel()->rowCount() : 0;
        for (int Row = 0; Row < SourceRows && !HiddenByFilters; ++Row)
        {
            HiddenByFilters = rowShown(Row, QModelIndex()) == ERowShown::NotForTheFilters;
        }
        pId = HiddenByFilters         ? QT_TRID_NOOP("battlelist_empty_filtered")
              : m_Options.isPartyView ? QT_TRID_NOOP("battlelist_empty_party")
                                      : QT_TRID_NOOP("battlelist_empty");
    }
    if (pId != m_pEmptyTextId)
    {
        m_pEmptyTextId = pId;
        emit emptyTextChanged();
    }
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
