#pragma once

#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"

#include <QObject>
#include <QString>

namespace norva::cyclopedia
{
struct TMonsterLoot;
}

namespace norva::cyclopedia
{

// One cell of a race's loot grid: an object the race drops, or an empty cell that fills the last
// row. The loot value marks are set by the monster tab after construction, before QML sees the
// cell.
class TQmlLoot : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint appearanceTypeID READ getAppearanceTypeID CONSTANT)
    Q_PROPERTY(
        norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ getLiquidType CONSTANT)
    Q_PROPERTY(norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
                   getHookDirection CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty CONSTANT)
    Q_PROPERTY(bool isSecretOrUnknown READ isSecretOrUnknown CONSTANT)
    Q_PROPERTY(bool isSpecialEventOnly READ isSpecialEventOnly CONSTANT)
    Q_PROPERTY(QString name READ getName CONSTANT)
    Q_PROPERTY(QString dropCountString READ getDropCountString CONSTANT)
    Q_PROPERTY(QString lootvalueImageSourceUnderItem READ getLootValueImageSourceUnderItem CONSTANT)
    Q_PROPERTY(QString lootvalueImageSourceOverItem READ getLootValueImageSourceOverItem CONSTANT)

public:
    using ELiquidType = norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType;
    using EHookDirection = norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection;

    // An empty cell.
    TQmlLoot();
    explicit TQmlLoot(const norva::cyclopedia::TMonsterLoot& Loot);

    uint getAppearanceTypeID() const { return m_AppearanceTypeID; }
    ELiquidType getLiquidType() const { return m_LiquidType; }
    EHookDirection getHookDirection() const { return m_HookDirection; }
    bool isEmpty() const { return m_IsEmpty; }
    bool isSecretOrUnknown() const { return m_AppearanceTypeID == 0; }
    bool isSpecialEventOnly() const { return m_IsSpecialEventOnly; }
    const QString& getName() const { return m_Name; }
    QString getDropCountString() const;
    const QString& getLootValueImageSourceUnderItem() const { return m_LootValueUnder; }
    const QString& getLootValueImageSourceOverItem() const { return m_LootValueOver; }

    void setLootValueImageSourceUnderItem(const QString& Source) { m_LootValueUnder = Source; }
    void setLootValueImageSourceOverItem(const QString& Source) { m_LootValueOver = Source; }

private:
    uint m_AppearanceTypeID = 0;
    ELiquidType m_LiquidType = ELiquidType(0);
    EHookDirection m_HookDirection = EHookDirection(0);
    bool m_IsEmpty = true;
    bool m_IsSpecialEventOnly = false;
    QString m_Name;
    int m_DropCount = 0;
    QString m_LootValueUnder;
    QString m_LootValueOver;
};

} // namespace norva::cyclopedia
