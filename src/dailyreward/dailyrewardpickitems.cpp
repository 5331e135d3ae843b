#include "dailyreward/dailyrewardpickitems.h"

namespace norva::dailyreward
{

TDailyRewardPickItems::TDailyRewardPickItems(
    std::uint8_t PickCount, const std::vector<norva::appearances::TObjectAppearanceInstanceTypeID>& Items)
    : m_PickCount(PickCount)
    , m_Items(Items)
{
}

int TDailyRewardPickItems::getType() const
{
    return 1;
}

std::uint8_t TDailyRewardPickItems::getPickCount() const
{
    return m_PickCount;
}

const std::vector<norva::appearances::TObjectAppearanceInstanceTypeID>& TDailyRewardPickItems::getItems() const
{
    return m_Items;
}

} // namespace norva::dailyreward
