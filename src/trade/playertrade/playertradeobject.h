#pragma once

#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"

#include <QObject>

#include <cstdint>
#include <memory>

namespace norva::appearances
{
class TAppearanceInstance;
}

namespace norva::trade
{

// One offered object of a player trade as the trade widget shows it: its slot in the offer and
// what an object renderer needs to draw it.
class TPlayerTradeObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint slotID READ getSlotID NOTIFY itemChanged)
    Q_PROPERTY(uint appearanceID READ getAppearanceID NOTIFY itemChanged)
    Q_PROPERTY(uint objectCount READ getObjectCount NOTIFY itemChanged)
    Q_PROPERTY(uint objectUpgradeTier READ getObjectUpgradeTier NOTIFY itemChanged)
    Q_PROPERTY(norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ getLiquidType
                   NOTIFY itemChanged)
    Q_PROPERTY(norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
                   getHookDirection NOTIFY itemChanged)

public:
    using ELiquidType = norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType;
    using EHookDirection = norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection;

    explicit TPlayerTradeObject(QObject* pParent = nullptr);
    ~TPlayerTradeObject() override;

    uint getSlotID() const { return m_SlotID; }
    void setSlotID(std::uint32_t SlotID);
    uint getAppearanceID() const { return m_AppearanceID; }
    uint getObjectCount() const { return m_ObjectCount; }
    uint getObjectUpgradeTier() const { return m_UpgradeTier; }
    ELiquidType getLiquidType() const { return static_cast<ELiquidType>(m_LiquidType); }
    EHookDirection getHookDirection() const { return static_cast<EHookDirection>(m_HookDirection); }

    // Takes type, count (1 for an object that is not cumulative), liquid, hook direction and
    // upgrade tier from the instance (the type 0 without one); one itemChanged when any changed.
    // A liquid or hook value the client does not know shows as none.
    void setItem(const std::shared_ptr<norva::appearances::TAppearanceInstance>& pInstance);

signals:
    void itemChanged();

private:
    std::uint32_t m_SlotID = 0;
    std::uint16_t m_AppearanceID = 0;
    std::uint8_t m_ObjectCount = 1;
    std::uint8_t m_UpgradeTier = 0;
    std::uint8_t m_LiquidType = 0;
    std::int32_t m_HookDirection = 0;
};

} // namespace norva::trade
