#include "creatures/creaturemovementspeedcalculator.h"

#include "creatures/creature.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace norva::creatures
{

TCreatureMovementSpeedCalculator::~TCreatureMovementSpeedCalculator() = default;

int TCreatureMovementSpeedCalculator::calculateSpeed(std::uint16_t Speed) const
{
    const double Value = m_FactorA * std::log(double(Speed) + m_FactorB) + m_FactorC + 0.5;
    // The factors are the server's: a logarithm of zero or less, or factors whose product
    // overflows, give no number at all, which counts as no speed; a number beyond an int's range
    // counts as the nearest int.
    if (!std::isfinite(Value))
    {
        return 0;
    }
    return static_cast<int>(
        std::clamp(Value, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

void TCreatureMovementSpeedCalculator::setFormula(double A, double B, double C)
{
    m_FactorA = A;
    m_FactorB = B;
    m_FactorC = C;
}

void TCreatureMovementSpeedCalculator::setStepTimeGranularity(std::uint16_t Granularity)
{
    m_StepTimeGranularity = Granularity;
}

double TCreatureMovementSpeedCalculator::getFactorA() const
{
    return m_FactorA;
}

double TCreatureMovementSpeedCalculator::getFactorB() const
{
    return m_FactorB;
}

double TCreatureMovementSpeedCalculator::getFactorC() const
{
    return m_FactorC;
}

std::uint16_t TCreatureMovementSpeedCalculator::getStepTimeGranularity() const
{
    return m_StepTimeGranularity;
}

std::int64_t TCreatureMovementSpeedCalculator::getStepDurationWithDiagonalCost(const TCreature& Creature,
                                                                               const worldmap::TWorldMapExtent& Step,
                                                                               std::uint16_t GroundSpeed) const
{
    const worldmap::EWorldMapDirection Direction = worldmap::directionOfSingleStep(Step);
    const bool Diagonal = Direction == worldmap::EWorldMapDirection::NORTHEAST ||
                          Direction == worldmap::EWorldMapDirection::SOUTHEAST ||
                          Direction == worldmap::EWorldMapDirection::SOUTHWEST ||
                          Direction == worldmap::EWorldMapDirection::NORTHWEST;
    return durationFor(Creature, Diagonal ? 3.0 * GroundSpeed : double(GroundSpeed));
}

std::int64_t TCreatureMovementSpeedCalculator::getStepDuration(const TCreature& Creature,
                                                               const worldmap::TWorldMapExtent& Step,
                                                               std::uint16_t GroundSpeed) const
{
    worldmap::directionOfSingleStep(Step);
    return durationFor(Creature, double(GroundSpeed));
}

std::int64_t TCreatureMovementSpeedCalculator::durationFor(const TCreature& Creature, double GroundSpeed) const
{
    // A speed of 0 or less (a creature that cannot move, or a formula not yet received) counts as
    // the slowest speed, one beyond 16 bits as the fastest, and a granularity of 0 as no rounding,
    // so that the step time stays finite.
    const auto Speed = static_cast<std::uint16_t>(
        std::clamp(calculateSpeed(Creature.getSpeed()), 0, int(std::numeric_limits<std::uint16_t>::max())));
    const double Divisor = std::max<double>(Speed, 1.0);
    const double Granularity = std::max<double>(m_StepTimeGranularity, 1.0);
    const double Duration = std::floor(1000.0 * GroundSpeed / Divisor);
    return static_cast<std::int64_t>(std::ceil(Duration / Granularity) * Granularity);
}

} // namespace norva::creatures
