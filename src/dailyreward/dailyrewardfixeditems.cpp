#include "dailyreward/dailyrewardfixeditems.h"

namespace norva::dailyreward
{

TDailyRewardFixedItems::TDailyRewardFixedItems(std::uint32_t PreyWildcards, std::uint32_t XpBoost,
                                               const TDailyRewardItemWithCountList& Items)
    : m_PreyWildcards(PreyWildcards)
    , m_XpBoost(XpBoost)
    , m_Items(Items)
{
}

int TDailyRewardFixedItems::getType() const
{
    return 2;
}

std::uint32_t TDailyRewardFixedItems::getPreyWildcards() const
{
    return m_PreyWildcards;
}

std::uint32_t TDailyRewardFixedItems::getXpBoost() const
{
    return m_XpBoost;
}

const TDailyRewardItemWithCountList& TDailyRewardFixedItems::getItems() const
{
    return m_Items;
}

} // namespace norva::dailyreward
