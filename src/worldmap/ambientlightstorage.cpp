#include "worldmap/ambientlightstorage.h"

#include <algorithm>
#include <cmath>

namespace norva::worldmap
{

namespace
{

// A change from the darkest to the brightest value takes this many steps.
constexpr int StepsPerChange = 255;

int stepTowards(int Current, int Target)
{
    return Current < Target ? Current + 1 : Current > Target ? Current - 1 : Current;
}

} // namespace

TAmbientLightStorage::TAmbientLightStorage(const ::shared::TMilliseconds& ChangeDuration)
    // A negative duration from the configuration counts as none.
    : m_ChangeDuration(std::max<::shared::TMilliseconds>(ChangeDuration, 0))
    , m_RefreshTimer(this)
{
    m_RefreshTimer.setInterval(RefreshIntervalMilliseconds);
    m_RefreshTimer.setSingleShot(false);
    connect(&m_RefreshTimer, &QTimer::timeout, this, &TAmbientLightStorage::interpolatedNorvaTimeOfDayChanged);
    m_RefreshTimer.start();
}

TAmbientLightStorage::~TAmbientLightStorage() = default;

void TAmbientLightStorage::update(const ::shared::TMilliseconds& Now)
{
    const ::shared::TMilliseconds Elapsed =
        std::clamp<::shared::TMilliseconds>(Now - m_LastUpdateTime, 0, m_ChangeDuration);
    m_AccumulatedTime += Elapsed;
    // Without a duration every light applies at once: there is nothing to fade.
    if (m_pTarget && m_ChangeDuration > 0)
    {
        const double StepDuration = double(m_ChangeDuration) / StepsPerChange;
        const auto StepCount = static_cast<int64_t>(double(m_AccumulatedTime) / StepDuration);
        // After a full change's worth of steps every value has reached its target.
        for (int64_t Step = 0; Step < std::min<int64_t>(StepCount, StepsPerChange); ++Step)
        {
            stepTowardsTarget();
        }
        m_AccumulatedTime -= static_cast<::shared::TMilliseconds>(double(StepCount) * StepDuration);
    }
    m_LastUpdateTime = Now;
}

void TAmbientLightStorage::stepTowardsTarget()
{
    m_CurrentIntensity = std::uint8_t(stepTowards(m_CurrentIntensity, m_pTarget->intensity));
    const QColor& Target = m_pTarget->color;
    m_CurrentColour.setRgb(stepTowards(m_CurrentColour.red(), Target.red()),
                           stepTowards(m_CurrentColour.green(), Target.green()),
                           stepTowards(m_CurrentColour.blue(), Target.blue()), m_CurrentColour.alpha());
}

void TAmbientLightStorage::setAmbientLight(const TLight& Light)
{
    if (!m_pTarget || m_ChangeDuration <= 0)
    {
        m_pTarget = std::make_unique<TLight>(Light);
        m_CurrentIntensity = Light.intensity;
        m_CurrentColour = Light.color;
        return;
    }
    *m_pTarget = Light;
}

TAmbientLightStorage::TLight TAmbientLightStorage::getAmbientLight() const
{
    TLight Light;
    Light.intensity = m_CurrentIntensity;
    Light.color = m_CurrentColour;
    return Light;
}

QColor TAmbientLightStorage::getAmbientColour() const
{
    const int Intensity = m_CurrentIntensity;
    return QColor(Intensity * m_CurrentColour.red() / 255, Intensity * m_CurrentColour.green() / 255,
                  Intensity * m_CurrentColour.blue() / 255, 255);
}

void TAmbientLightStorage::setNormalizedTimeOfDay(float Value)
{
    const double Milliseconds = std::isfinite(Value) ? std::trunc(double(Value) * MillisecondsPerGameDay) : 0.0;
    m_TimeOfDayOrigin = m_LastUpdateTime - static_cast<::shared::TMilliseconds>(Milliseconds);
    emit normalizedNorvaTimeOfDayWasChanged();
}

float TAmbientLightStorage::getInterpolatedTimeOfDay() const
{
    return float(double(m_LastUpdateTime - m_TimeOfDayOrigin) / MillisecondsPerGameDay);
}

} // namespace norva::worldmap

#include "moc_ambientlightstorage.cpp"
