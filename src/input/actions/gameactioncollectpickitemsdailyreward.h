#pragma once

#include "dailyreward/types/dailyrewarditemwithcount.h"
#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 241: collect the daily reward with the objects the player picked, in the order picked.
class TGameActionCollectPickItemsDailyReward : public TGameActionSimple
{
public:
    explicit TGameActionCollectPickItemsDailyReward(const norva::dailyreward::TDailyRewardItemWithCountList& Items);

    const norva::dailyreward::TDailyRewardItemWithCountList& getItems() const;

private:
    norva::dailyreward::TDailyRewardItemWithCountList m_Items;
};

} // namespace norva::input
