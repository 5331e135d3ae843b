#pragma once

#include <cstdint>

// The experience statistics that the skills rows read, apart from where they are gathered: the
// hunting analysers measure the real rate; owners without them pass the null objects.

namespace norva::cyclopedia
{

// How fast the player currently gains experience, for the experience row's tooltip.
class IExperiencePerHourProvider
{
public:
    virtual ~IExperiencePerHourProvider() = default;
    virtual double experiencePerHour() const = 0;
    virtual double experiencePerMinute() const = 0;
};

} // namespace norva::cyclopedia

namespace norva::shared
{

// For owners without experience statistics: no gain, so the plain tooltip shows.
class TNullExperiencePerHourProvider : public norva::cyclopedia::IExperiencePerHourProvider
{
public:
    double experiencePerHour() const override { return 0.0; }
    double experiencePerMinute() const override { return 0.0; }
};

// Remembers the last experience-gain percentage shown, so a row can highlight a change.
class IExperienceGainChangeTracker
{
public:
    virtual ~IExperienceGainChangeTracker() = default;
    // 1 when Percentage differs from the one stored (which it then replaces), else 0.
    virtual int updateExperienceGain(uint16_t Percentage) = 0;
};

// Starts at 0.
class TExperienceGainChangeTracker : public IExperienceGainChangeTracker
{
public:
    int updateExperienceGain(uint16_t Percentage) override
    {
        if (Percentage == m_LastPercentage)
        {
            return 0;
        }
        m_LastPercentage = Percentage;
        return 1;
    }

private:
    uint16_t m_LastPercentage = 0;
};

// For owners that show the gain without highlighting its changes.
class TNullExperienceGainChangeTracker : public IExperienceGainChangeTracker
{
public:
    int updateExperienceGain(uint16_t) override { return 0; }
};

} // namespace norva::shared
