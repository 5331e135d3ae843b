#pragma once

namespace norva::cyclopedia
{

// How fast the player currently gains experience, for the experience rows' tooltips. The hunting
// analysers measure the real rate.
class IExperiencePerHourProvider
{
public:
    virtual ~IExperiencePerHourProvider() = default;
    virtual double experiencePerHour() const = 0;
    virtual double experiencePerMinute() const = 0;
};

// For owners without experience statistics: no gain, so the plain tooltip shows.
class TNullExperiencePerHourProvider : public IExperiencePerHourProvider
{
public:
    double experiencePerHour() const override { return 0.0; }
    double experiencePerMinute() const override { return 0.0; }
};

} // namespace norva::cyclopedia
