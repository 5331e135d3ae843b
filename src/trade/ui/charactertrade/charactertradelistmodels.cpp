#include "trade/ui/charactertrade/charactertradelistmodels.h"

#include "qmlcomponents/norvaenumsqmltype.h"

namespace norva::trade
{

namespace
{

template <class TModel>
void countRows(TModel* pModel)
{
    QObject::connect(pModel, &QAbstractItemModel::rowsInserted, pModel, &TModel::rowCountChanged);
    QObject::connect(pModel, &QAbstractItemModel::rowsRemoved, pModel, &TModel::rowCountChanged);
}

} // namespace

TCharacterTradeNotificationsAbstractListModel::TCharacterTradeNotificationsAbstractListModel(QObject* pParent)
    : TCharacterTradeListModel(pParent)
{
    countRows(this);
}

TCharacterTradeNotificationsAbstractListModel::~TCharacterTradeNotificationsAbstractListModel() = default;

QVariant TCharacterTradeNotificationsAbstractListModel::data(const QModelIndex& Index, int Role) const
{
    const TCharacterTradeNotification* pRow = valueAt(Index);
    if (!pRow)
        return {};
    switch (Role)
    {
    case NotificationRole:
        return pRow->text;
    case StatusRole:
        return QVariant::fromValue(qmlcomponents::TNorvaEnumsQmlType::EYesNoWarning(pRow->status));
    default:
        return {};
    }
}

QHash<int, QByteArray> TCharacterTradeNotificationsAbstractListModel::roleNames() const
{
    return {{NotificationRole, "notification"}, {StatusRole, "status"}};
}

TItemHighlightsAbstractListModel::TItemHighlightsAbstractListModel(QObject* pParent)
    : TCharacterTradeListModel(pParent)
{
    countRows(this);
}

TItemHighlightsAbstractListModel::~TItemHighlightsAbstractListModel() = default;

QVariant TItemHighlightsAbstractListModel::data(const QModelIndex& Index, int Role) const
{
    const THighlightItem* pRow = valueAt(Index);
    if (!pRow)
        return {};
    switch (Role)
    {
    case IdRole:
        return uint(pRow->id);
    case NameRole:
        return pRow->name;
    case DescriptionRole:
        return pRow->description;
    case AmountRole:
        return uint(pRow->amount);
    case UpgradeTierRole:
        return uint(pRow->upgradeTier);
    default:
        return {};
    }
}

QHash<int, QByteArray> TItemHighlightsAbstractListModel::roleNames() const
{
    return {{IdRole, "id"},
            {NameRole, "name"},
            {DescriptionRole, "description"},
            {AmountRole, "amount"},
            {UpgradeTierRole, "upgradetier"}};
}

TTextualHighlightsAbstractListModel::TTextualHighlightsAbstractListModel(QObject* pParent)
    : TCharacterTradeListModel(pParent)
{
    countRows(this);
}

TTextualHighlightsAbstractListModel::~TTextualHighlightsAbstractListModel() = default;

QVariant TTextualHighlightsAbstractListModel::data(const QModelIndex& Index, int Role) const
{
    const TTextualHighlight* pRow = valueAt(Index);
    if (!pRow)
        return {};
    switch (Role)
    {
    case CategoryRole:
        return pRow->category;
    case HighlightIdRole:
        return uint(pRow->highlightId);
    case HighlightRole:
        return pRow->highlight;
    case CategoryIconRole:
        return pRow->categoryIcon;
    default:
        return {};
    }
}

QHash<int, QByteArray> TTextualHighlightsAbstractListModel::roleNames() const
{
    return {{CategoryRole, "category"},
            {HighlightIdRole, "highlightid"},
            {HighlightRole, "highlight"},
            {CategoryIconRole, "categoryicon"}};
}

TItemHighlightsSortProxyModel::TItemHighlightsSortProxyModel(int Mode, std::shared_ptr<THighlightedObjectSet> pSelected,
                                                             QObject* pParent)
    : QSortFilterProxyModel(pParent)
    , m_Mode(Mode)
    , m_pSelected(std::move(pSelected))
    , m_pSource(new TItemHighlightsAbstractListModel(this))
{
    setSourceModel(m_pSource);
    sort(0, Qt::AscendingOrder);
}

TItemHighlightsSortProxyModel::~TItemHighlightsSortProxyModel() = default;

void TItemHighlightsSortProxyModel::setFilterString(const QString& FilterString)
{
    if (FilterString == m_FilterString)
        return;
    m_FilterString = FilterString;
    invalidateFilter();
    emit filterStringChanged();
}

void TItemHighlightsSortProxyModel::setHighlightRows(std::vector<THighlightItem> Rows)
{
    m_pSource->setRows(std::move(Rows));
    m_FilterString.clear();
    invalidate();
    emit filterStringChanged();
}

bool TItemHighlightsSortProxyModel::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    const QModelIndex Index = m_pSource->index(SourceRow, 0, SourceParent);
    if (!Index.isValid())
        return false;
    const norva::trade::THighlightedObject Object{
        uint16_t(Index.data(TItemHighlightsAbstractListModel::IdRole).toUInt()),
        uint8_t(Index.data(TItemHighlightsAbstractListModel::UpgradeTierRole).toUInt())};
    const bool Selected = m_pSelected && m_pSelected->count(Object) != 0;
    if (Selected != (m_Mode == OverviewMode))
        return false;
    return Index.data(TItemHighlightsAbstractListModel::NameRole)
        .toString()
        .contains(m_FilterString, Qt::CaseInsensitive);
}

bool TItemHighlightsSortProxyModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    const uint LeftId = Left.data(TItemHighlightsAbstractListModel::IdRole).toUInt();
    const uint RightId = Right.data(TItemHighlightsAbstractListModel::IdRole).toUInt();
    if (LeftId != RightId)
        return LeftId < RightId;
    return Left.row() < Right.row();
}

TTextualHighlightsSortProxyModel::TTextualHighlightsSortProxyModel(int Mode, std::shared_ptr<THighlightIdSet> pSelected,
                                                                   QObject* pParent)
    : QSortFilterProxyModel(pParent)
    , m_Mode(Mode)
    , m_pSelected(std::move(pSelected))
    , m_pSource(new TTextualHighlightsAbstractListModel(this))
{
    setSourceModel(m_pSource);
    sort(0, Qt::AscendingOrder);
}

TTextualHighlightsSortProxyModel::~TTextualHighlightsSortProxyModel() = default;

void TTextualHighlightsSortProxyModel::setFilterString(const QString& FilterString)
{
    if (FilterString == m_FilterString)
        return;
    m_FilterString = FilterString;
    invalidateFilter();
    emit filterStringChanged();
}

void TTextualHighlightsSortProxyModel::setHighlightRows(std::vector<TTextualHighlight> Rows)
{
    m_pSource->setRows(std::move(Rows));
    m_FilterString.clear();
    invalidate();
    emit filterStringChanged();
}

bool TTextualHighlightsSortProxyModel::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    const QModelIndex Index = m_pSource->index(SourceRow, 0, SourceParent);
    if (!Index.isValid())
        return false;
    const int32_t Id = int32_t(Index.data(TTextualHighlightsAbstractListModel::HighlightIdRole).toUInt());
    const bool Selected = m_pSelected && m_pSelected->count(Id) != 0;
    if (Selected != (m_Mode == TItemHighlightsSortProxyModel::OverviewMode))
        return false;
    return Index.data(TTextualHighlightsAbstractListModel::CategoryRole)
               .toString()
               .contains(m_FilterString, Qt::CaseInsensitive) ||
           Index.data(TTextualHighlightsAbstractListModel::HighlightRole)
               .toString()
               .contains(m_FilterString, Qt::CaseInsensitive);
}

bool TTextualHighlightsSortProxyModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    const QString LeftCategory = Left.data(TTextualHighlightsAbstractListModel::CategoryRole).toString().toLower();
    const QString RightCategory = Right.data(TTextualHighlightsAbstractListModel::CategoryRole).toString().toLower();
    if (LeftCategory != RightCategory)
        return LeftCategory < RightCategory;
    return Left.row() < Right.row();
}

} // namespace norva::trade

#include "moc_charactertradelistmodels.cpp"
