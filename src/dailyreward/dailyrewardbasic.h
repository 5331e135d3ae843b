#pragma once

#include <memory>

namespace norva::dailyreward
{

// One reward of a day of the reward wall; immutable, shared between the storage and the dialogs.
class TDailyRewardBasic
{
public:
    virtual ~TDailyRewardBasic() = default;
    // 1 for a pick-items reward, 2 for a fixed bundle.
    virtual int getType() const = 0;
};

// One day of the wall: the reward of every player and the reward of a premium player; in a stored
// day both are set.
struct TDailyRewardSet
{
    std::shared_ptr<TDailyRewardBasic> freeReward;
    std::shared_ptr<TDailyRewardBasic> premiumReward;
};

} // namespace norva::dailyreward
