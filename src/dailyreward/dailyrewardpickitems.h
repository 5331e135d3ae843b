#pragma once

#include "appearances/types/objectappearanceinstancetypeid.h"
#include "dailyreward/dailyrewardbasic.h"

#include <cstdint>
#include <vector>

namespace norva::dailyreward
{

// A reward of which the player picks a number of objects out of a list.
class TDailyRewardPickItems : public TDailyRewardBasic
{
public:
    TDailyRewardPickItems(std::uint8_t PickCount,
                          const std::vector<norva::appearances::TObjectAppearanceInstanceTypeID>& Items);

    int getType() const override;
    // How many objects the player may pick in all.
    std::uint8_t getPickCount() const;
    // The candidates, in the server's order.
    const std::vector<norva::appearances::TObjectAppearanceInstanceTypeID>& getItems() const;

private:
    std::uint8_t m_PickCount;
    std::vector<norva::appearances::TObjectAppearanceInstanceTypeID> m_Items;
};

} // namespace norva::dailyreward
