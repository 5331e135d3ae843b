#pragma once

#include "config/icharacterconfigurationbase.h"

#include <cstdint>

namespace norva::contracts
{

// What an object type is worth as the object lists mark it, a per-character block.
// configurationChangedFromUserInput announces a change of the player's prices or value sources,
// marketPricesAvailable the arrival of the market's prices.
class IItemPriceStorage : public norva::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    IItemPriceStorage();
    ~IItemPriceStorage() override;

    // 0 for no value, then 1 to 5 by orders of magnitude from 999 up.
    virtual int getLootValueTier(std::uint16_t ObjectType) = 0;

signals:
    void marketPricesAvailable();
};

} // namespace norva::contracts
