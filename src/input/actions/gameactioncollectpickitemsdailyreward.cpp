#include "input/actions/gameactioncollectpickitemsdailyreward.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionCollectPickItemsDailyReward::TGameActionCollectPickItemsDailyReward(
    const norva::dailyreward::TDailyRewardItemWithCountList& Items)
    : TGameActionSimple(GameActionType::CollectPickItemsDailyReward)
    , m_Items(Items)
{
}

const norva::dailyreward::TDailyRewardItemWithCountList& TGameActionCollectPickItemsDailyReward::getItems() const
{
    return m_Items;
}

} // namespace norva::input
