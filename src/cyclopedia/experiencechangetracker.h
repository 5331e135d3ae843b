#pragma once

#include "cyclopedia/experienceperhourprovider.h"
#include "shared/clockservice.h"

#include <QtGlobal>

#include <vector>

namespace norva::cyclopedia
{

// Experience gained over the session and per second over the last 4501 seconds of session clock
// time, the last amount being the running second. The rate weighs the 900 complete seconds before
// the running one, the newest most. GUI thread only.
class TExperienceChangeTracker : public IExperiencePerHourProvider
{
public:
    static constexpr std::size_t SeriesLength = 4501;
    static constexpr std::size_t RateWindow = 900;

    TExperienceChangeTracker();

    // Moves the series to Time; a time in an earlier second moves nothing. Tells whether Time
    // differs from the previous one.
    bool advanceTo(::shared::TMilliseconds Time);
    void addExperience(qint64 Amount);
    qint64 getAccumulatedExperience() const { return m_AccumulatedExperience; }
    const std::vector<double>& getSeries() const { return m_Series; }
    // Zeroes the accumulated experience and the series; the series keeps its time.
    void clear();
    // The weighted amount per second of the RateWindow seconds that end EndOffset seconds before
    // the series' end; seconds before the series count as nothing.
    double weightedRatePerSecond(std::size_t EndOffset) const;

    double experiencePerHour() const override;
    double experiencePerMinute() const override;

private:
    qint64 m_AccumulatedExperience = 0;
    std::vector<double> m_Series;
    ::shared::TMilliseconds m_LastTime = 0;
};

} // namespace norva::cyclopedia
