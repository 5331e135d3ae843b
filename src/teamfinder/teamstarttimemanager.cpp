#include "teamfinder/teamstarttimemanager.h"

#include "shared/clockservice.h"
#include "shared/timeformatting.h"
#include "teamfinder/teamfindertypes.h"

#include <QDateTime>
#include <QLocale>

namespace norva::teamfinder
{

TTeamStartTimeManager::TTeamStartTimeManager(std::shared_ptr<const ::shared::IClockService> pClock, QObject* pParent)
    : QObject(pParent)
    , m_pClock(std::move(pClock))
{
}

TTeamStartTimeManager::~TTeamStartTimeManager() = default;

QString TTeamStartTimeManager::getLocalDateString() const
{
    if (m_StartTime == 0)
    {
        return qtTrId("teamfinder_not_time_selected");
    }
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(m_StartTime).toLocalTime(),
                              QStringLiteral("ddd yyyy-MM-dd"));
}

QString TTeamStartTimeManager::getLocalTimeString() const
{
    return m_StartTime == 0 ? qtTrId("teamfinder_not_time_selected") : ::shared::formatDateTimeLocal(m_StartTime);
}

QString TTeamStartTimeManager::getServerTimeString() const
{
    return m_StartTime == 0 ? qtTrId("teamfinder_not_time_selected") : ::shared::formatDateTimeServerTime(m_StartTime);
}

int TTeamStartTimeManager::getHour() const
{
    return m_StartTime == 0 ? -1 : QDateTime::fromSecsSinceEpoch(m_StartTime).toLocalTime().time().hour();
}

int TTeamStartTimeManager::getMinute() const
{
    return m_StartTime == 0 ? -1 : QDateTime::fromSecsSinceEpoch(m_StartTime).toLocalTime().time().minute();
}

void TTeamStartTimeManager::setStartImmediately(bool StartImmediately)
{
    if (m_StartImmediately != StartImmediately)
    {
        m_StartImmediately = StartImmediately;
        emit timeChanged();
    }
}

void TTeamStartTimeManager::setTime(int Hour, int Minute)
{
    // An hour or minute past the clock (25:00) clears the time as a negative one does.
    if (Hour < 0 || Minute < 0 || !QTime::isValid(Hour, Minute, 0))
    {
        m_StartTime = 0;
    }
    else
    {
        const QDateTime Now = (m_pClock ? m_pClock->currentDateTime() : QDateTime::currentDateTime()).toLocalTime();
        QDateTime Candidate(Now.date(), QTime(Hour, Minute, 0, 0), Qt::LocalTime);
        if (Now.time() > QTime(Hour, Minute, 0, 0))
        {
            Candidate = QDateTime(Now.date().addDays(1), QTime(Hour, Minute, 0, 0), Qt::LocalTime);
        }
        m_StartTime = static_cast<TUnixTimestamp>(Candidate.toSecsSinceEpoch());
    }
    emit timeChanged();
}

TUnixTimestamp TTeamStartTimeManager::getStartTime() const
{
    return m_StartImmediately ? TeamStartsImmediately : m_StartTime;
}

void TTeamStartTimeManager::setStartTime(const TUnixTimestamp& StartTime)
{
    const TUnixTimestamp Stored = StartTime == TeamStartsImmediately ? 0 : StartTime;
    if (m_StartTime != Stored)
    {
        m_StartTime = Stored;
        emit timeChanged();
    }
}

} // namespace norva::teamfinder

#include "moc_teamstarttimemanager.cpp"
