#pragma once

#include <QObject>

namespace norva::dailyreward
{

// One day of the reward wall for QML, as seen with the player's current premium status.
class TQmlDailyReward : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isPickItemsReward READ isPickItemsReward CONSTANT)
    Q_PROPERTY(bool isFixedItemsReward READ isFixedItemsReward CONSTANT)
    Q_PROPERTY(bool containsXPBoost READ containsXPBoost CONSTANT)

public:
    TQmlDailyReward(bool IsPickItemsReward, bool IsFixedItemsReward, bool ContainsXPBoost);
    ~TQmlDailyReward() override;

    bool isPickItemsReward() const;
    bool isFixedItemsReward() const;
    bool containsXPBoost() const;

private:
    bool m_IsPickItemsReward;
    bool m_IsFixedItemsReward;
    bool m_ContainsXPBoost;
};

} // namespace norva::dailyreward
