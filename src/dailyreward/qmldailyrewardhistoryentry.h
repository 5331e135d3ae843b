#pragma once

#include "dailyreward/dailyrewardrecords.h"

#include <QObject>
#include <QString>

namespace norva::dailyreward
{

// One change of the reward streak for QML; the time in local time as "yyyy-MM-dd, HH:mm:ss".
class TQmlDailyRewardHistoryEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString timestamp READ timestamp CONSTANT)
    Q_PROPERTY(bool changedBySupport READ changedBySupport CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(uint newRewardStreakLength READ newRewardStreakLength CONSTANT)

public:
    explicit TQmlDailyRewardHistoryEntry(const TDailyRewardHistoryEntry& Entry);
    ~TQmlDailyRewardHistoryEntry() override;

    QString timestamp() const;
    bool changedBySupport() const;
    QString description() const;
    uint newRewardStreakLength() const;

private:
    TDailyRewardHistoryEntry m_Entry;
};

} // namespace norva::dailyreward
