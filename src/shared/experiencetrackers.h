#pragma once

#include <cstdint>

namespace norva::shared
{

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
