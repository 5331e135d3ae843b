#include "creatures/unjustifiedpointsstorage.h"

namespace norva::creatures
{

TUnjustifiedPointsStorage::TUnjustifiedPointsStorage() = default;

TUnjustifiedPointsStorage::~TUnjustifiedPointsStorage() = default;

std::uint8_t TUnjustifiedPointsStorage::getDayProgress() const
{
    return m_DayProgress;
}

std::uint8_t TUnjustifiedPointsStorage::getDayKillsToNextSkull() const
{
    return m_DayKillsToNextSkull;
}

std::uint8_t TUnjustifiedPointsStorage::getWeekProgress() const
{
    return m_WeekProgress;
}

std::uint8_t TUnjustifiedPointsStorage::getWeekKillsToNextSkull() const
{
    return m_WeekKillsToNextSkull;
}

std::uint8_t TUnjustifiedPointsStorage::getMonthProgress() const
{
    return m_MonthProgress;
}

std::uint8_t TUnjustifiedPointsStorage::getMonthKillsToNextSkull() const
{
    return m_MonthKillsToNextSkull;
}

std::uint8_t TUnjustifiedPointsStorage::getSkullDuration() const
{
    return m_SkullDuration;
}

std::uint8_t TUnjustifiedPointsStorage::getOpenPvpSituationCount() const
{
    return m_OpenPvpSituationCount;
}

void TUnjustifiedPointsStorage::setUnjustifiedPoints(std::uint8_t DayProgress, std::uint8_t DayKillsToNextSkull,
                                                     std::uint8_t WeekProgress, std::uint8_t WeekKillsToNextSkull,
                                                     std::uint8_t MonthProgress, std::uint8_t MonthKillsToNextSkull,
                                                     std::uint8_t SkullDuration)
{
    m_DayProgress = DayProgress;
    m_DayKillsToNextSkull = DayKillsToNextSkull;
    m_WeekProgress = WeekProgress;
    m_WeekKillsToNextSkull = WeekKillsToNextSkull;
    m_MonthProgress = MonthProgress;
    m_MonthKillsToNextSkull = MonthKillsToNextSkull;
    m_SkullDuration = SkullDuration;
    // The widget redraws on every report, so the signal goes out even for unchanged values.
    emit unjustifiedPointsDataChanged();
}

void TUnjustifiedPointsStorage::setOpenPvpSituationCount(std::uint8_t OpenPvpSituationCount)
{
    m_OpenPvpSituationCount = OpenPvpSituationCount;
    emit unjustifiedPointsDataChanged();
}

} // namespace norva::creatures

#include "moc_unjustifiedpointsstorage.cpp"
