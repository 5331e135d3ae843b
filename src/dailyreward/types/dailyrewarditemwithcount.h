#pragma once

#include "appearances/types/objectappearanceinstancetypeid.h"

#include <cstdint>
#include <vector>

namespace norva::dailyreward
{

// One object of a daily reward with its amount: a part of a fixed bundle, or an object the
// player picked.
struct TDailyRewardItemWithCount
{
    norva::appearances::TObjectAppearanceInstanceTypeID item;
    std::uint8_t count = 0;
};

using TDailyRewardItemWithCountList = std::vector<TDailyRewardItemWithCount>;

} // namespace norva::dailyreward
