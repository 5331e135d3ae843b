#include "dailyreward/qmldailyreward.h"

namespace norva::dailyreward
{

TQmlDailyReward::TQmlDailyReward(bool IsPickItemsReward, bool IsFixedItemsReward, bool ContainsXPBoost)
    : m_IsPickItemsReward(IsPickItemsReward)
    , m_IsFixedItemsReward(IsFixedItemsReward)
    , m_ContainsXPBoost(ContainsXPBoost)
{
}

TQmlDailyReward::~TQmlDailyReward() = default;

bool TQmlDailyReward::isPickItemsReward() const
{
    return m_IsPickItemsReward;
}

bool TQmlDailyReward::isFixedItemsReward() const
{
    return m_IsFixedItemsReward;
}

bool TQmlDailyReward::containsXPBoost() const
{
    return m_ContainsXPBoost;
}

} // namespace norva::dailyreward

#include "moc_qmldailyreward.cpp"
