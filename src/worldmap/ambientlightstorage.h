#pragma once

#include "creatures/types/creaturelight.h"
#include "shared/clockservice.h"

#include <QColor>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <memory>

namespace norva::worldmap
{

// The light of the sky (an intensity and a colour) and the world's time of day. A new ambient
// light is faded towards at a fixed pace, one unit of intensity and of each colour channel per
// step, a change of 255 steps taking the change duration; the first one applies at once. The
// time of day runs on from the last value the server sent: one game day lasts one real hour.
// Advanced once per frame through update. GUI thread only.
class TAmbientLightStorage : public QObject
{
    Q_OBJECT

public:
    using TLight = norva::creatures::TCreatureLight;

    static constexpr ::shared::TMilliseconds MillisecondsPerGameDay = 3'600'000;
    static constexpr int RefreshIntervalMilliseconds = 10'000;

    explicit TAmbientLightStorage(const ::shared::TMilliseconds& ChangeDuration);
    ~TAmbientLightStorage() override;

    virtual void update(const ::shared::TMilliseconds& Now);
    virtual void setAmbientLight(const TLight& Light);
    // The intensity and colour as faded so far.
    virtual TLight getAmbientLight() const;
    // The current colour scaled by the current intensity, opaque.
    virtual QColor getAmbientColour() const;
    // Value: 0 midnight, 0.5 noon, below 1.
    virtual void setNormalizedTimeOfDay(float Value);
    // The time of day as of the last update, not wrapped: it runs past 1.
    virtual float getInterpolatedTimeOfDay() const;

signals:
    void normalizedNorvaTimeOfDayWasChanged();
    // Every ten seconds, so that listeners read the running time of day again.
    void interpolatedNorvaTimeOfDayChanged();

private:
    void stepTowardsTarget();

    ::shared::TMilliseconds m_ChangeDuration;
    std::uint8_t m_CurrentIntensity = 0;
    QColor m_CurrentColour;
    std::unique_ptr<TLight> m_pTarget;
    ::shared::TMilliseconds m_AccumulatedTime = 0;
    ::shared::TMilliseconds m_LastUpdateTime = 0;
    ::shared::TMilliseconds m_TimeOfDayOrigin = 0;
    QTimer m_RefreshTimer;
};

} // namespace norva::worldmap
