#include "gamewindow/analysers/damagelistmodels.h"

#include "gamewindow/formatting/amountformatters.h"
#include "shared/imageproviders.h"
#include "shared/textformatting.h"

#include <cmath>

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

QVariant TDamageTypedModel::data(const QModelIndex& Index, int Role) const
{
    const TDamageWithType* pEntry = entryAt(Index);
    if (!pEntry)
    {
        return {};
    }
    switch (Role)
    {
    case TypeNameRole:
        return ::shared::damageTypeText(unsigned(pEntry->damageType));
    case TypeImageRole:
        return ::shared::monsterResistIconPath(unsigned(pEntry->damageType));
    case DamageValueRole:
        return uint(pEntry->damage);
    case DamageValueStringRole:
        return formatNumberWithThousandSeparators(pEntry->damage);
    case PercentageFromTotalStringRole:
        return damagePercentageText(pEntry->fractionOfTotal);
    case TypeIdentifierRole:
        return pEntry->damageType;
    default:
        return {};
    }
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
    if (!pEntry)
    {
        return {};
    }
    switch (Role)
    {
    case TypeNameRole:
        return ::shared::damageTypeText(unsigned(pEntry->damageType));
    case TypeImageRole:
        return ::shared::monsterResistIconPath(unsigned(pEntry->damageType));
    case ValueRole:
        return uint(pEntry->value);
    case ValueStringRole:
        return formatNumberWithThousandSeparators(pEntry->value);
    case PercentageFromTotalStringRole:
        return damagePercentageText(pEntry->fractionOfTotal);
    case TypeIdentifierRole:
        return pEntry->damageType;
    default:
        return {};
    }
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

TCountedSortProxyModel::TCountedSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &TCountedSortProxyModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TCountedSortProxyModel::rowCountChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &TCountedSortProxyModel::rowCountChanged);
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
    : TCountedSortProxyModel(pParent)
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
    : TCountedSortProxyModel(pParent)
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
    : TCountedSortProxyModel(pParent)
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
