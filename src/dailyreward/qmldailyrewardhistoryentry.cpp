#include "dailyreward/qmldailyrewardhistoryentry.h"

#include <QDateTime>

namespace norva::dailyreward
{

TQmlDailyRewardHistoryEntry::TQmlDailyRewardHistoryEntry(const TDailyRewardHistoryEntry& Entry)
    : m_Entry(Entry)
{
}

TQmlDailyRewardHistoryEntry::~TQmlDailyRewardHistoryEntry() = default;

QString TQmlDailyRewardHistoryEntry::timestamp() const
{
    const QDateTime Time = QDateTime::fromSecsSinceEpoch(qint64(m_Entry.timestamp), Qt::LocalTime);
    return Time.toString(QStringLiteral("yyyy-MM-dd, HH:mm")) + Time.toString(QStringLiteral(":ss"));
}

bool TQmlDailyRewardHistoryEntry::changedBySupport() const
{
    return m_Entry.kind == 1;
}

QString TQmlDailyRewardHistoryEntry::description() const
{
    return m_Entry.description;
}

uint TQmlDailyRewardHistoryEntry::newRewardStreakLength() const
{
    return m_Entry.newRewardStreakLength;
}

} // namespace norva::dailyreward

#include "moc_qmldailyrewardhistoryentry.cpp"
