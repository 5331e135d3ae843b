#pragma once

#include <QObject>

#include <cstdint>
#include <map>
#include <memory>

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

    TInventoryContainer();
    ~TInventoryContainer() override;

    // Ignores other slots; announces only a change.
    virtual void setObject(std::int32_t Slot, const TObject& pObject);
    virtual TObject getObject(std::int32_t Slot) const;
    virtual bool isInventorySlot(std::int32_t Slot) const;
    // The tutorial marker shown on a slot; 0 for none.
    virtual std::int32_t getSlotTutorialMarkerID(std::int32_t Slot) const;
    virtual void setSlotTutorialMarkerID(std::int32_t Slot, std::int32_t MarkerID);

signals:
    void inventoryChanged();

private:
    std::map<std::int32_t, TObject> m_Objects;
    std::map<std::int32_t, std::int32_t> m_SlotTutorialMarkerIDs;
};

} // namespace norva::container
