#include "dailyreward/qmlrestingareabonus.h"

namespace norva::dailyreward
{

TQmlRestingAreaBonus::TQmlRestingAreaBonus(bool NeedsPremium, bool IsLockedByPremium, uint NeededRewardStreakLength,
                                           bool IsLockedByRewardStreakLength)
    : m_NeedsPremium(NeedsPremium)
    , m_IsLockedByPremium(IsLockedByPremium)
    , m_NeededRewardStreakLength(NeededRewardStreakLength)
    , m_IsLockedByRewardStreakLength(IsLockedByRewardStreakLength)
{
}

TQmlRestingAreaBonus::~TQmlRestingAreaBonus() = default;

bool TQmlRestingAreaBonus::needsPremium() const
{
    return m_NeedsPremium;
}

bool TQmlRestingAreaBonus::isLockedByPremium() const
{
    return m_IsLockedByPremium;
}

uint TQmlRestingAreaBonus::neededRewardStreakLength() const
{
    return m_NeededRewardStreakLength;
}

bool TQmlRestingAreaBonus::isLockedByRewardStreakLength() const
{
    return m_IsLockedByRewardStreakLength;
}

} // namespace norva::dailyreward

#include "moc_qmlrestingareabonus.cpp"
