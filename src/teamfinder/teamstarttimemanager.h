#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace shared
{
class IClockService;
}

namespace norva::teamfinder
{

// Unix seconds of a team's start.
using TUnixTimestamp = std::uint32_t;

// The editable start of a team: a point in time (0 = none chosen) or "immediately". The texts
// show the chosen time whatever the immediate flag says.
class TTeamStartTimeManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString localDateString READ getLocalDateString NOTIFY timeChanged)
    Q_PROPERTY(QString localTimeString READ getLocalTimeString NOTIFY timeChanged)
    Q_PROPERTY(QString serverTimeString READ getServerTimeString NOTIFY timeChanged)
    Q_PROPERTY(int hour READ getHour NOTIFY timeChanged)
    Q_PROPERTY(int minute READ getMinute NOTIFY timeChanged)
    Q_PROPERTY(bool startImmediately READ getStartImmediately WRITE setStartImmediately NOTIFY timeChanged)

public:
    // The clock gives "now" for setTime; without one the computer's clock does.
    explicit TTeamStartTimeManager(std::shared_ptr<const ::shared::IClockService> pClock = nullptr,
                                   QObject* pParent = nullptr);
    ~TTeamStartTimeManager() override;

    QString getLocalDateString() const;
    QString getLocalTimeString() const;
    QString getServerTimeString() const;
    int getHour() const;
    int getMinute() const;
    bool getStartImmediately() const { return m_StartImmediately; }
    void setStartImmediately(bool StartImmediately);

    // The next h:m in local time from now (today when it is not past yet); a negative hour or
    // minute clears the time. Announces every time.
    Q_INVOKABLE void setTime(int Hour, int Minute);

signals:
    void timeChanged();

public slots:
    // 1 while the start is immediate, else the chosen time.
    TUnixTimestamp getStartTime() const;
    // 1 (an immediate start) clears the chosen time.
    void setStartTime(const TUnixTimestamp& StartTime);

private:
    std::shared_ptr<const ::shared::IClockService> m_pClock;
    TUnixTimestamp m_StartTime = 0;
    bool m_StartImmediately = false;
};

} // namespace norva::teamfinder
