#pragma once

#include <QObject>

#include <cstdint>

namespace norva::creatures
{

// The player's progress towards the next player-killer skull, as the server last reported it:
// for the day, the week and the month the progress in percent and the kills left to the next
// skull, the remaining skull duration and the number of open PvP situations. Every value starts
// at 0. Each setter announces the change once, also when the values stay the same. GUI thread
// only; one per game session.
class TUnjustifiedPointsStorage : public QObject
{
    Q_OBJECT

public:
    TUnjustifiedPointsStorage();
    ~TUnjustifiedPointsStorage() override;

signals:
    void unjustifiedPointsDataChanged();

public slots:
    virtual std::uint8_t getDayProgress() const;
    virtual std::uint8_t getDayKillsToNextSkull() const;
    virtual std::uint8_t getWeekProgress() const;
    virtual std::uint8_t getWeekKillsToNextSkull() const;
    virtual std::uint8_t getMonthProgress() const;
    virtual std::uint8_t getMonthKillsToNextSkull() const;
    virtual std::uint8_t getSkullDuration() const;
    virtual std::uint8_t getOpenPvpSituationCount() const;
    virtual void setUnjustifiedPoints(std::uint8_t DayProgress, std::uint8_t DayKillsToNextSkull,
                                      std::uint8_t WeekProgress, std::uint8_t WeekKillsToNextSkull,
                                      std::uint8_t MonthProgress, std::uint8_t MonthKillsToNextSkull,
                                      std::uint8_t SkullDuration);
    virtual void setOpenPvpSituationCount(std::uint8_t OpenPvpSituationCount);

private:
    std::uint8_t m_DayProgress = 0;
    std::uint8_t m_DayKillsToNextSkull = 0;
    std::uint8_t m_WeekProgress = 0;
    std::uint8_t m_WeekKillsToNextSkull = 0;
    std::uint8_t m_MonthProgress = 0;
    std::uint8_t m_MonthKillsToNextSkull = 0;
    std::uint8_t m_SkullDuration = 0;
    std::uint8_t m_OpenPvpSituationCount = 0;
};

} // namespace norva::creatures
