#pragma once

#include "container/objectcountstorage.h"

namespace norva::container
{

// The supply stash's content by object type, and its free slots.
class TStashStorage : public TObjectCountStorage
{
    Q_OBJECT

public:
    // The free-slot count of a stash without a size limit.
    static constexpr std::uint16_t UnlimitedSize = 65535;

    TStashStorage();
    ~TStashStorage() override;

    // Announces only a change.
    virtual void setRemainingDepotStashSlots(std::uint16_t RemainingSlots);
    virtual std::uint16_t getRemainingDepotStashSlots() const;
    virtual bool hasUnlimitedSize() const;

signals:
    void remainingDepotStashSlotsChanged();

private:
    std::uint16_t m_RemainingSlots = 0;
};

} // namespace norva::container
