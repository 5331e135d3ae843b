#pragma once

#include <QObject>

namespace norva::dailyreward
{

// One resting-area bonus for QML: whether it needs premium and what still locks it.
class TQmlRestingAreaBonus : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool needsPremium READ needsPremium CONSTANT)
    Q_PROPERTY(bool isLockedByPremium READ isLockedByPremium CONSTANT)
    Q_PROPERTY(uint neededRewardStreakLength READ neededRewardStreakLength CONSTANT)
    Q_PROPERTY(bool isLockedByRewardStreakLength READ isLockedByRewardStreakLength CONSTANT)

public:
    TQmlRestingAreaBonus(bool NeedsPremium, bool IsLockedByPremium, uint NeededRewardStreakLength,
                         bool IsLockedByRewardStreakLength);
    ~TQmlRestingAreaBonus() override;

    bool needsPremium() const;
    bool isLockedByPremium() const;
    uint neededRewardStreakLength() const;
    bool isLockedByRewardStreakLength() const;

private:
    bool m_NeedsPremium;
    bool m_IsLockedByPremium;
    uint m_NeededRewardStreakLength;
    bool m_IsLockedByRewardStreakLength;
};

} // namespace norva::dailyreward
