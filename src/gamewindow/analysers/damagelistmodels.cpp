#include "gamewindow/analysers/damagelistmodels.h"

#include "contracts/formatting/amountformatters.h"
#include "shared/imageproviders.h"
#include "shared/textformatting.h"

#include <algorithm>
#include <cmath>

using norva::contracts::formatNumberWithThousandSeparators;

namespace norva::gamewindow
{

QString damagePercentageText(double FractionOfTotal)
{
    if (!std::isfinite(FractionOfTotal))
    {
        FractionOfTotal = 0.0;
    }
    return QString::number(FractionOfTotal * 100.0, 'f', 1);
}

double damageFraction(std::uint32_t Damage, std::uint32_t Total)
{
    return Total == 0 ? 0.0 : double(Damage) / double(Total);
}

namespace
{

// The two lists of damage by type (taken, dealt) answer the same roles under their own QML names.
using TDamageTypeRole = TTypedDamageModel::ERole;
static_assert(int(TDamageTypedModel::TypeNameRole) == int(TDamageTypeRole::TypeNameRole) &&
                  int(TDamageTypedModel::TypeImageRole) == int(TDamageTypeRole::TypeImageRole) &&
                  int(TDamageTypedModel::DamageValueRole) == int(TDamageTypeRole::ValueRole) &&
                  int(TDamageTypedModel::DamageValueStringRole) == int(TDamageTypeRole::ValueStringRole) &&
                  int(TDamageTypedModel::PercentageFromTotalStringRole) ==
                      int(TDamageTypeRole::PercentageFromTotalStringRole) &&
                  int(TDamageTypedModel::TypeIdentifierRole) == int(TDamageTypeRole::TypeIdentifierRole),
              "both lists of damage by type number their roles alike");

// One row of damage by type: the type's name and icon, the amount as a number and as text, its
// share of the total and the type itself.
QVariant damageTypeRowData(int Role, int DamageType, std::uint32_t Amount, double FractionOfTotal)
{
    switch (Role)
    {
    case TDamageTypeRole::TypeNameRole:
        return ::shared::damageTypeText(unsigned(DamageType));
    case TDamageTypeRole::TypeImageRole:
        return ::shared::monsterResistIconPath(unsigned(DamageType));
    case TDamageTypeRole::ValueRole:
        return uint(Amount);
    case TDamageTypeRole::ValueStringRole:
        return formatNumberWithThousandSeparators(Amount);
    case TDamageTypeRole::PercentageFromTotalStringRole:
        return damagePercentageText(FractionOfTotal);
    case TDamageTypeRole::TypeIdentifierRole:
        return DamageType;
    default:
        return {};
    }
}

} // namespace

QVariant TDamageTypedModel::data(const QModelIndex& Index, int Role) const
{
    const TDamageWithType* pEntry = entryAt(Index);
    return pEntry ? damageTypeRowData(Role, pEntry->damageType, pEntry->damage, pEntry->fractionOfTotal) : QVariant();
}

QHash<int, QByteArray> TDamageTypedModel::roleNames() const
{
    return {{TypeNameRole, "typeName"},
            {TypeImageRole, "typeImage"},
            {DamageValueRole, "damageValue"},
            {DamageValueStringRole, "damageValueString"},
            {PercentageFromTotalStringRole, "percentageFromTotalString"},
            {TypeIdentifierRole, "typeIdentifier"}};
}

QVariant TDamageSourceModel::data(const QModelIndex& Index, int Role) const
{
    const TDamageWithSource* pEntry = entryAt(Index);
    if (!pEntry)
    {
        return {};
    }
    switch (Role)
    {
    case SourceNameRole:
    case TypeIdentifierRole:
        return pEntry->sourceName;
    case DamageValueRole:
        return uint(pEntry->damage);
    case DamageValueStringRole:
        return formatNumberWithThousandSeparators(pEntry->damage);
    case PercentageFromTotalStringRole:
        return damagePercentageText(pEntry->fractionOfTotal);
    default:
        return {};
    }
}

QHash<int, QByteArray> TDamageSourceModel::roleNames() const
{
    return {{SourceNameRole, "sourceName"},
            {DamageValueRole, "damageValue"},
            {DamageValueStringRole, "damageValueString"},
            {PercentageFromTotalStringRole, "percentageFromTotalString"},
            {TypeIdentifierRole, "typeIdentifier"}};
}

QVariant TTypedDamageModel::data(const QModelIndex& Index, int Role) const
{
    const TTypedDamage* pEntry = entryAt(Index);
    return pEntry ? damageTypeRowData(Role, pEntry->damageType, pEntry->value, pEntry->fractionOfTotal) : QVariant();
}

QHash<int, QByteArray> TTypedDamageModel::roleNames() const
{
    return {{TypeNameRole, "typeName"},
            {TypeImageRole, "typeImage"},
            {ValueRole, "value"},
            {ValueStringRole, "valueString"},
            {PercentageFromTotalStringRole, "percentageFromTotalString"},
            {TypeIdentifierRole, "typeIdentifier"}};
}

TCountedSortProxyModel::TCountedSortProxyModel(int ValueRole, QObject* pParent)
    : QSortFilterProxyModel(pParent)
    , m_ValueRole(ValueRole)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &TCountedSortProxyModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TCountedSortProxyModel::rowCountChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &TCountedSortProxyModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsInserted, this, &TCountedSortProxyModel::updateLargestValue);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TCountedSortProxyModel::updateLargestValue);
    connect(this, &QAbstractItemModel::modelReset, this, &TCountedSortProxyModel::updateLargestValue);
    connect(this, &QAbstractItemModel::dataChanged, this, &TCountedSortProxyModel::updateLargestValue);
}

void TCountedSortProxyModel::updateLargestValue()
{
    uint Largest = 0;
    for (int Row = 0; Row < rowCount(); ++Row)
    {
        Largest = std::max(Largest, index(Row, 0).data(m_ValueRole).toUInt());
    }
    if (Largest != m_LargestValue)
    {
        m_LargestValue = Largest;
        emit largestValueChanged();
    }
}

namespace
{

// Larger first by the value role, then smaller identifier first.
bool damageRowBefore(const QModelIndex& Left, const QModelIndex& Right, int ValueRole, int IdentifierRole)
{
    const uint LeftValue = Left.data(ValueRole).toUInt();
    const uint RightValue = Right.data(ValueRole).toUInt();
    if (LeftValue != RightValue)
    {
        return LeftValue > RightValue;
    }
    return Left.data(IdentifierRole).toInt() < Right.data(IdentifierRole).toInt();
}

} // namespace

TSortedDamageTypedModel::TSortedDamageTypedModel(QObject* pParent)
    : TCountedSortProxyModel(TDamageTypedModel::DamageValueRole, pParent)
{
    setSourceModel(&m_Model);
    sort(0, Qt::AscendingOrder);
}

TSortedDamageTypedModel::~TSortedDamageTypedModel()
{
    setSourceModel(nullptr);
}

bool TSortedDamageTypedModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    return damageRowBefore(Left, Right, TDamageTypedModel::DamageValueRole, TDamageTypedModel::TypeIdentifierRole);
}

TSortedDamageSourceModel::TSortedDamageSourceModel(QObject* pParent)
    : TCountedSortProxyModel(TDamageSourceModel::DamageValueRole, pParent)
{
    setSourceModel(&m_Model);
    sort(0, Qt::AscendingOrder);
}

TSortedDamageSourceModel::~TSortedDamageSourceModel()
{
    setSourceModel(nullptr);
}

bool TSortedDamageSourceModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    const uint LeftValue = Left.data(TDamageSourceModel::DamageValueRole).toUInt();
    const uint RightValue = Right.data(TDamageSourceModel::DamageValueRole).toUInt();
    if (LeftValue != RightValue)
    {
        return LeftValue > RightValue;
    }
    return Left.data(TDamageSourceModel::TypeIdentifierRole).toString() <
           Right.data(TDamageSourceModel::TypeIdentifierRole).toString();
}

TSortedTypedDamageModel::TSortedTypedDamageModel(QObject* pParent)
    : TCountedSortProxyModel(TTypedDamageModel::ValueRole, pParent)
{
    setSourceModel(&m_Model);
    sort(0, Qt::AscendingOrder);
}

TSortedTypedDamageModel::~TSortedTypedDamageModel()
{
    setSourceModel(nullptr);
}

bool TSortedTypedDamageModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    return damageRowBefore(Left, Right, TTypedDamageModel::ValueRole, TTypedDamageModel::TypeIdentifierRole);
}

} // namespace norva::gamewindow

#include "moc_damagelistmodels.cpp"
