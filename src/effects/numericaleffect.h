#pragma once

#include "animation/durationtween.h"
#include "shared/clockservice.h"
#include "worldmap/worldmapcoordinate.h"

#include <QColor>

#include <atomic>
#include <cstdint>

namespace norva::effects
{

// A number (damage, healing, ...) that rises above a field and fades while its tween runs.
// Hits of the same colour on the same field that start within the merge window show as one
// number, their sum.
class TNumericalEffect
{
public:
    TNumericalEffect(const worldmap::TWorldMapCoordinate& Position, int32_t Value, const QColor& Color,
                     const animation::TDurationTween& Tween);
    virtual ~TNumericalEffect();

    virtual worldmap::TWorldMapCoordinate getPosition() const;
    virtual QColor getColor() const;
    virtual int32_t getValue() const;
    virtual ::shared::TMilliseconds getStartTime() const;
    virtual void update(const ::shared::TMilliseconds& Now);
    virtual bool isFinished() const;
    virtual double getProgress() const;
    // Adds the other's value to this one's when they can merge; answers whether they did.
    virtual bool merge(const TNumericalEffect& Other);
    // Same colour, same field, and the other starts before this one's start plus the merge window.
    virtual bool canMerge(const TNumericalEffect& Other) const;

    // The merge window in milliseconds, process-wide: the client sets it once from its
    // configuration ([GRAPHICS] numericalEffectMergeDurationMsec), 100 until then.
    static void setMergeDuration(::shared::TMilliseconds Milliseconds);
    static ::shared::TMilliseconds getMergeDuration();

private:
    worldmap::TWorldMapCoordinate m_Position;
    int32_t m_Value;
    QColor m_Color;
    animation::TDurationTween m_Tween;

    static std::atomic<::shared::TMilliseconds> s_MergeDuration;
};

} // namespace norva::effects
