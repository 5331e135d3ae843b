#pragma once

#include "dailyreward/dailyrewardbasic.h"
#include "dailyreward/types/dailyrewarditemwithcount.h"

#include <cstdint>

namespace norva::dailyreward
{

// A fixed bundle: objects with their amounts, prey wildcards and an XP boost (0 = none).
class TDailyRewardFixedItems : public TDailyRewardBasic
{
public:
    TDailyRewardFixedItems(std::uint32_t PreyWildcards, std::uint32_t XpBoost,
                           const TDailyRewardItemWithCountList& Items);

    int getType() const override;
    std::uint32_t getPreyWildcards() const;
    std::uint32_t getXpBoost() const;
    const TDailyRewardItemWithCountList& getItems() const;

private:
    std::uint32_t m_PreyWildcards;
    std::uint32_t m_XpBoost;
    TDailyRewardItemWithCountList m_Items;
};

} // namespace norva::dailyreward
