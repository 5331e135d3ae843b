#include "appearances/missileeffectinstance.h"

#include "animation/worldmaplinearmovementtween.h"

#include <atomic>
#include <cmath>

namespace norva::appearances
{

namespace
{

std::atomic<std::int64_t>& missileFlyDelay()
{
    static std::atomic<std::int64_t> Delay{150};
    return Delay;
}

} // namespace

void TMissileEffectInstance::setMissileFlyDelay(std::int64_t Milliseconds)
{
    missileFlyDelay() = Milliseconds;
}

std::int64_t TMissileEffectInstance::getMissileFlyDelay()
{
    return missileFlyDelay();
}

TMissileEffectInstance::TMissileEffectInstance(const TAppearanceType& Type, const worldmap::TWorldMapCoordinate& Source,
                                               std::uint8_t SourceElevation,
                                               const worldmap::TWorldMapCoordinate& Target,
                                               std::uint8_t TargetElevation,
                                               const TAppearanceInstanceCreation& Creation)
    : TEffectInstance(Type, Source, Creation)
{
    const worldmap::TWorldMapSubfieldCoordinate From(
        Source.getX() * worldmap::TWorldMapSubfieldCoordinate::PixelsPerField - SourceElevation,
        Source.getY() * worldmap::TWorldMapSubfieldCoordinate::PixelsPerField - SourceElevation, Source.getZ());
    const std::int32_t ToX = Target.getX() * worldmap::TWorldMapSubfieldCoordinate::PixelsPerField - TargetElevation;
    const std::int32_t ToY = Target.getY() * worldmap::TWorldMapSubfieldCoordinate::PixelsPerField - TargetElevation;

    const double FieldsX = double(Target.getX()) - double(Source.getX());
    const double FieldsY = double(Target.getY()) - double(Source.getY());
    const double Distance = std::sqrt(FieldsX * FieldsX + FieldsY * FieldsY);
    const std::int64_t Duration = std::int64_t(std::sqrt(Distance)) * getMissileFlyDelay();
    const std::int64_t Start = Creation.startTime;

    const std::int32_t DeltaX = ToX - From.getX();
    const std::int32_t DeltaY = ToY - From.getY();
    m_pFlight =
        std::make_shared<animation::TWorldMapLinearMovementTween>(Start, Start + Duration, From, DeltaX, DeltaY);
    setPattern(patternOfDirection(DeltaX, DeltaY));
}

TMissileEffectInstance::~TMissileEffectInstance() = default;

TAppearanceInstancePattern TMissileEffectInstance::patternOfDirection(std::int32_t DeltaX, std::int32_t DeltaY)
{
    // Map y grows downwards, so positive angles point up.
    const double Angle = std::atan2(-double(DeltaY), double(DeltaX)) * 180.0 / M_PI;
    if (Angle >= 112.5 && Angle <= 157.5)
    {
        return {0, 0, 0};
    }
    if (Angle >= 67.5 && Angle <= 112.5)
    {
        return {1, 0, 0};
    }
    if (Angle >= 22.5 && Angle <= 67.5)
    {
        return {2, 0, 0};
    }
    if (Angle >= 157.5 || Angle <= -157.5)
    {
        return {0, 1, 0};
    }
    if (Angle >= -22.5 && Angle <= 22.5)
    {
        return {2, 1, 0};
    }
    if (Angle >= -157.5 && Angle <= -112.5)
    {
        return {0, 2, 0};
    }
    if (Angle >= -112.5 && Angle <= -67.5)
    {
        return {1, 2, 0};
    }
    return {2, 2, 0};
}

bool TMissileEffectInstance::updateAnimation(::shared::TMilliseconds Now)
{
    TEffectInstance::updateAnimation(Now);
    m_pFlight->update(Now);
    return true;
}

worldmap::TWorldMapSubfieldCoordinate TMissileEffectInstance::getPixelPosition() const
{
    return m_pFlight->getPosition();
}

bool TMissileEffectInstance::isFinished() const
{
    return m_pFlight->isFinished();
}

} // namespace norva::appearances
