#include "cyclopedia/experiencechangetracker.h"

#include "shared/numerichelpers.h"

#include <algorithm>

namespace norva::cyclopedia
{

namespace
{

const std::vector<double>& experienceRateWeights()
{
    static const std::vector<double> Weights = ::shared::makeLinearWeights(TExperienceChangeTracker::RateWindow);
    return Weights;
}

} // namespace

TExperienceChangeTracker::TExperienceChangeTracker()
    : m_Series(SeriesLength, 0.0)
{
}

bool TExperienceChangeTracker::advanceTo(::shared::TMilliseconds Time)
{
    const bool Changed = Time != m_LastTime;
    const std::int64_t Seconds = std::max<std::int64_t>(0, Time / 1000 - m_LastTime / 1000);
    m_LastTime = Time;
    if (Seconds >= static_cast<std::int64_t>(SeriesLength))
    {
        std::fill(m_Series.begin(), m_Series.end(), 0.0);
    }
    else if (Seconds > 0)
    {
        std::rotate(m_Series.begin(), m_Series.begin() + Seconds, m_Series.end());
        std::fill(m_Series.end() - Seconds, m_Series.end(), 0.0);
    }
    return Changed;
}

void TExperienceChangeTracker::addExperience(qint64 Amount)
{
    m_AccumulatedExperience += Amount;
    m_Series.back() += static_cast<double>(Amount);
}

void TExperienceChangeTracker::clear()
{
    m_AccumulatedExperience = 0;
    std::fill(m_Series.begin(), m_Series.end(), 0.0);
}

double TExperienceChangeTracker::weightedRatePerSecond(std::size_t EndOffset) const
{
    const auto& Weights = experienceRateWeights();
    double Rate = 0.0;
    for (std::size_t Index = 0; Index < RateWindow; ++Index)
    {
        // The Index-th of the window's seconds, oldest first, counted back from the series' end.
        const std::size_t FromEnd = EndOffset + RateWindow - Index;
        if (FromEnd <= m_Series.size())
        {
            Rate += Weights[Index] * m_Series[m_Series.size() - FromEnd];
        }
    }
    return Rate;
}

double TExperienceChangeTracker::experiencePerHour() const
{
    // The running second is not complete yet: the window ends one amount before the end.
    return 3600.0 * weightedRatePerSecond(1);
}

double TExperienceChangeTracker::experiencePerMinute() const
{
    return 60.0 * weightedRatePerSecond(1);
}

} // namespace norva::cyclopedia
