#pragma once

#include "contracts/storages/iobjectcountstorage.h"

#include <cstdint>
#include <map>
#include <utility>

namespace norva::container
{

// Counts of objects by (appearance type id, upgrade tier); tier 0 stands for objects without a
// tier. An absent key counts 0.
class TObjectCountStorage : public norva::contracts::IObjectCountStorage
{
    Q_OBJECT

public:
    using TKey = std::pair<std::uint16_t, std::uint8_t>;
    using TCounts = std::map<TKey, std::int32_t>;

    TObjectCountStorage();
    ~TObjectCountStorage() override;

    // Announces only a change.
    virtual void setObjectCounts(const TCounts& Counts);
    virtual void clearObjectCounts();
    virtual const TCounts& getObjectCounts() const;
    std::int32_t getObjectCount(std::uint16_t TypeID, std::uint8_t Tier) const override;
    virtual std::int32_t getObjectCount(std::uint16_t TypeID) const;

private:
    TCounts m_Counts;
};

} // namespace norva::container
