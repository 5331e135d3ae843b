#pragma once

#include "worldmap/worldmapextent.h"

#include <cstdint>

namespace norva::creatures
{

class TCreature;

// How long a creature's step takes: the server's speed formula (three factors) turns the
// creature's speed value into a speed, and the ground speed of the destination divided by it
// gives the step time, rounded up to the step-time granularity. One per game session, shared by
// the creature handler and the world-map storage.
class TCreatureMovementSpeedCalculator
{
public:
    TCreatureMovementSpeedCalculator() = default;
    virtual ~TCreatureMovementSpeedCalculator();

    // The integer part of A * ln(Speed + B) + C + 0.5; 0 when that is no number (a logarithm of
    // zero or less), and an int's nearest bound when it is beyond an int.
    virtual int calculateSpeed(std::uint16_t Speed) const;
    virtual void setFormula(double A, double B, double C);
    virtual void setStepTimeGranularity(std::uint16_t Granularity);
    virtual double getFactorA() const;
    virtual double getFactorB() const;
    virtual double getFactorC() const;
    virtual std::uint16_t getStepTimeGranularity() const;
    // As getStepDuration, with the ground speed tripled for diagonal steps.
    virtual std::int64_t getStepDurationWithDiagonalCost(const TCreature& Creature, const worldmap::TWorldMapExtent& Step,
                                                         std::uint16_t GroundSpeed) const;
    // Milliseconds for one step onto a field of that ground speed, a multiple of the granularity.
    // Throws std::invalid_argument when Step is not a single step.
    virtual std::int64_t getStepDuration(const TCreature& Creature, const worldmap::TWorldMapExtent& Step,
                                         std::uint16_t GroundSpeed) const;

private:
    std::int64_t durationFor(const TCreature& Creature, double GroundSpeed) const;

    double m_FactorA = 0;
    double m_FactorB = 0;
    double m_FactorC = 0;
    std::uint16_t m_StepTimeGranularity = 1;
};

} // namespace norva::creatures
