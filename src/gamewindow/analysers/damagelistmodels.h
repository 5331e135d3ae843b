#pragma once

#include "shared/partialupdatevectorabstractlistmodel.h"

#include <QHash>
#include <QSortFilterProxyModel>
#include <QString>

#include <cstdint>

namespace norva::gamewindow
{

// The damage of one damage type and its share of the total it belongs to.
struct TDamageWithType
{
    int damageType = 0;
    std::uint32_t damage = 0;
    double fractionOfTotal = 0.0;
};

// The damage of one source (its display name) and its share of all damage taken.
struct TDamageWithSource
{
    QString sourceName;
    std::uint32_t damage = 0;
    double fractionOfTotal = 0.0;
};

// One damage type's damage dealt and its share of all damage dealt.
struct TTypedDamage
{
    int damageType = 0;
    std::uint32_t value = 0;
    double fractionOfTotal = 0.0;
};

// The share as a percentage with one decimal ("12.5"); "0.0" for a share that is not a number.
QString damagePercentageText(double FractionOfTotal);
// Damage / Total, or 0 when the total is 0.
double damageFraction(std::uint32_t Damage, std::uint32_t Total);

struct TDamageWithTypeLess
{
    bool operator()(const TDamageWithType& A, const TDamageWithType& B) const { return A.damageType < B.damageType; }
};
struct TDamageWithTypeEqual
{
    bool operator()(const TDamageWithType& A, const TDamageWithType& B) const
    {
        return A.damage == B.damage && A.fractionOfTotal == B.fractionOfTotal;
    }
};
struct TDamageWithSourceLess
{
    bool operator()(const TDamageWithSource& A, const TDamageWithSource& B) const
    {
        return A.sourceName < B.sourceName;
    }
};
struct TDamageWithSourceEqual
{
    bool operator()(const TDamageWithSource& A, const TDamageWithSource& B) const
    {
        return A.damage == B.damage && A.fractionOfTotal == B.fractionOfTotal;
    }
};
struct TTypedDamageLess
{
    bool operator()(const TTypedDamage& A, const TTypedDamage& B) const { return A.damageType < B.damageType; }
};
struct TTypedDamageEqual
{
    bool operator()(const TTypedDamage& A, const TTypedDamage& B) const
    {
        return A.value == B.value && A.fractionOfTotal == B.fractionOfTotal;
    }
};

// The damage taken per damage type, one row per type.
class TDamageTypedModel
    : public ::shared::TPartialUpdateVectorAbstractListModel<TDamageWithType, TDamageWithTypeLess, TDamageWithTypeEqual>
{
    Q_OBJECT

public:
    enum ERole
    {
        TypeNameRole = 257,
        TypeImageRole,
        DamageValueRole,
        DamageValueStringRole,
        PercentageFromTotalStringRole,
        TypeIdentifierRole,
    };

    using TPartialUpdateVectorAbstractListModel::TPartialUpdateVectorAbstractListModel;

    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

// The damage taken per source, one row per source name.
class TDamageSourceModel
    : public ::shared::TPartialUpdateVectorAbstractListModel<TDamageWithSource, TDamageWithSourceLess,
                                                             TDamageWithSourceEqual>
{
    Q_OBJECT

public:
    enum ERole
    {
        SourceNameRole = 257,
        DamageValueRole,
        DamageValueStringRole,
        PercentageFromTotalStringRole,
        TypeIdentifierRole,
    };

    using TPartialUpdateVectorAbstractListModel::TPartialUpdateVectorAbstractListModel;

    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

// The damage dealt per damage type, one row per type.
class TTypedDamageModel
    : public ::shared::TPartialUpdateVectorAbstractListModel<TTypedDamage, TTypedDamageLess, TTypedDamageEqual>
{
    Q_OBJECT

public:
    enum ERole
    {
        TypeNameRole = 257,
        TypeImageRole,
        ValueRole,
        ValueStringRole,
        PercentageFromTotalStringRole,
        TypeIdentifierRole,
    };

    using TPartialUpdateVectorAbstractListModel::TPartialUpdateVectorAbstractListModel;

    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

// A sorted view over a list model it owns, counted by QML through "count". "largestValue" is the
// largest amount of its rows (0 without rows), which each row's bar is drawn against.
class TCountedSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ getCount NOTIFY rowCountChanged)
    Q_PROPERTY(uint largestValue READ getLargestValue NOTIFY largestValueChanged)

public:
    // ValueRole: the role that holds a row's amount.
    TCountedSortProxyModel(int ValueRole, QObject* pParent);

    int getCount() const { return rowCount(); }
    uint getLargestValue() const { return m_LargestValue; }

signals:
    void rowCountChanged();
    void largestValueChanged();

private:
    void updateLargestValue();

    int m_ValueRole;
    uint m_LargestValue = 0;
};

// Damage taken per type, larger damage first, equal damage by type number.
class TSortedDamageTypedModel : public TCountedSortProxyModel
{
    Q_OBJECT

public:
    explicit TSortedDamageTypedModel(QObject* pParent = nullptr);
    ~TSortedDamageTypedModel() override;

    TDamageTypedModel& getModel() { return m_Model; }
    const TDamageTypedModel& getModel() const { return m_Model; }

protected:
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;

private:
    TDamageTypedModel m_Model;
};

// Damage taken per source, larger damage first, equal damage by name (case-sensitive).
class TSortedDamageSourceModel : public TCountedSortProxyModel
{
    Q_OBJECT

public:
    explicit TSortedDamageSourceModel(QObject* pParent = nullptr);
    ~TSortedDamageSourceModel() override;

    TDamageSourceModel& getModel() { return m_Model; }
    const TDamageSourceModel& getModel() const { return m_Model; }

protected:
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;

private:
    TDamageSourceModel m_Model;
};

// Damage dealt per type, larger value first, equal values by type number.
class TSortedTypedDamageModel : public TCountedSortProxyModel
{
    Q_OBJECT

public:
    explicit TSortedTypedDamageModel(QObject* pParent = nullptr);
    ~TSortedTypedDamageModel() override;

    TTypedDamageModel& getModel() { return m_Model; }
    const TTypedDamageModel& getModel() const { return m_Model; }

protected:
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;

private:
    TTypedDamageModel m_Model;
};

} // namespace norva::gamewindow
