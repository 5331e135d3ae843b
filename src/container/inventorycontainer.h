#pragma once

#include <QObject>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace norva::appearances
{
class TAppearanceInstance;
}

namespace norva::container
{

// The objects in the character's inventory slots, numbered as the protocol's inventory positions:
// 1 head to 10 hip, 11 the store inbox. Only those eleven are stored.
class TInventoryContainer : public QObject
{
    Q_OBJECT

public:
    using TObject = std::shared_ptr<norva::appearances::TAppearanceInstance>;

    static constexpr std::int32_t FirstSlot = 1;
    static constexpr std::int32_t LastSlot = 11;
    // The slots of worn objects: all but the store inbox.
    static constexpr std::int32_t LastEquipmentSlot = 10;

    TInventoryContainer();
    ~TInventoryContainer() override;

    // Ignores other slots; announces only a change.
    virtual void setObject(std::int32_t Slot, const TObject& pObject);
    virtual TObject getObject(std::int32_t Slot) const;
    virtual bool isInventorySlot(std::int32_t Slot) const;
    // The carried amount of a type over slots 1 to 11: a pile counts its size, anything else 1.
    // The sum wraps at 256.
    virtual std::uint8_t countObjectsOfType(std::uint16_t TypeID) const;
    // Decided by the first of the equipment slots 1 to 10 holding the type: an upgradeable type
    // is worn only at the given tier, any other type whatever the tier.
    virtual bool isObjectEquipped(std::uint16_t TypeID, std::optional<std::uint8_t> Tier) const;
    // The tutorial marker shown on a slot; announced as a change.
    virtual void setTutorialMarker(std::int32_t MarkerID, std::int32_t Slot);
    // 0 for none.
    virtual std::int32_t getTutorialMarker(std::int32_t Slot) const;
    virtual void clearTutorialMarkers();

signals:
    void inventoryChanged();

private:
    std::map<std::int32_t, TObject> m_Objects;
    std::map<std::int32_t, std::int32_t> m_SlotTutorialMarkerIDs;
};

} // namespace norva::container
