#include "gamewindow/analysers/qmlgainwastemodel.h"

#include "contracts/formatting/amountformatters.h"

#include <QLocale>

#include <limits>

using norva::contracts::buildAmountSearchText;

namespace norva::gamewindow
{

namespace
{

QString englishNumber(std::uint64_t Value)
{
    return QLocale(QLocale::English, QLocale::AnyCountry).toString(qulonglong(Value));
}

std::uint16_t sortKey(const TQmlGainWasteModel::TRow& Row)
{
    return std::uint16_t(Row.objectType);
}

} // namespace

TQmlGainWasteModel::TQmlGainWasteModel(QObject* pParent)
    : QAbstractListModel(pParent)
{
}

int TQmlGainWasteModel::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : int(m_Rows.size());
}

QVariant TQmlGainWasteModel::data(const QModelIndex& Index, int Role) const
{
    if (Index.row() < 0 || Index.column() < 0 || std::size_t(Index.row()) >= m_Rows.size())
    {
        return {};
    }
    const TRow& Row = m_Rows[std::size_t(Index.row())];
    switch (Role)
    {
    case ItemNameRole:
        return Row.name;
    case ItemValueStringRole:
        return englishNumber(Row.unitValue);
    case ItemValueForCountStringRole:
    {
        // A product past 64 bits would wrap to a small number: show the largest value instead.
        const std::uint64_t Max = std::numeric_limits<std::uint64_t>::max();
        const std::uint64_t Product =
            Row.count != 0 && Row.unitValue > Max / Row.count ? Max : Row.unitValue * Row.count;
        return englishNumber(Product);
    }
    case ItemCountStringRole:
        return buildAmountSearchText(Row.count);
    case AppearanceIdRole:
        return int(Row.objectType);
    case ItemCountRole:
        return int(std::min(Row.count, MaximumSlotCount));
    case ItemLiquidTypeRole:
        return Row.liquidType;
    case ItemHookDirectionRole:
        return Row.hookDirection;
    default:
        return {};
    }
}

QHash<int, QByteArray> TQmlGainWasteModel::roleNames() const
{
    return {
        {ItemNameRole, "itemName"},
        {ItemValueStringRole, "itemValueString"},
        {ItemValueForCountStringRole, "itemValueForCountString"},
        {ItemCountStringRole, "itemCountString"},
        {AppearanceIdRole, "appearanceId"},
        {ItemCountRole, "itemCount"},
        {ItemLiquidTypeRole, "itemLiquidType"},
        {ItemHookDirectionRole, "itemHookDirection"},
    };
}

void TQmlGainWasteModel::merge(const std::vector<TRow>& NewRows)
{
    const int OldCount = rowCount();
    std::size_t Old = 0;
    std::size_t New = 0;
    while (Old < m_Rows.size() && New < NewRows.size())
    {
        TRow& Row = m_Rows[Old];
        const TRow& Incoming = NewRows[New];
        const int Position = int(Old);
        if (sortKey(Row) == sortKey(Incoming))
        {
            if (Row.count != Incoming.count || Row.unitValue != Incoming.unitValue)
            {
                Row.count = Incoming.count;
                Row.unitValue = Incoming.unitValue;
                const QModelIndex Changed = index(Position);
                emit dataChanged(Changed, Changed,
                                 {ItemCountStringRole, ItemValueStringRole, ItemValueForCountStringRole, ItemCountRole,
                                  ItemLiquidTypeRole, ItemHookDirectionRole});
            }
            if (Row.name != Incoming.name)
            {
                Row.name = Incoming.name;
                const QModelIndex Changed = index(Position);
                emit dataChanged(Changed, Changed, {ItemNameRole});
            }
            ++Old;
            ++New;
        }
        else if (sortKey(Incoming) < sortKey(Row))
        {
            beginInsertRows(QModelIndex(), Position, Position);
            m_Rows.insert(m_Rows.begin() + std::ptrdiff_t(Old), Incoming);
            endInsertRows();
            ++Old;
            ++New;
        }
        else
        {
            beginRemoveRows(QModelIndex(), Position, Position);
            m_Rows.erase(m_Rows.begin() + std::ptrdiff_t(Old));
            endRemoveRows();
        }
    }
    if (Old < m_Rows.size())
    {
        beginRemoveRows(QModelIndex(), int(Old), int(m_Rows.size()) - 1);
        m_Rows.erase(m_Rows.begin() + std::ptrdiff_t(Old), m_Rows.end());
        endRemoveRows();
    }
    else if (New < NewRows.size())
    {
        const int First = int(m_Rows.size());
        beginInsertRows(QModelIndex(), First, First + int(NewRows.size() - New) - 1);
        m_Rows.insert(m_Rows.end(), NewRows.begin() + std::ptrdiff_t(New), NewRows.end());
        endInsertRows();
    }
    if (rowCount() != OldCount)
    {
        emit rowCountChanged();
    }
}

} // namespace norva::gamewindow

#include "moc_qmlgainwastemodel.cpp"
