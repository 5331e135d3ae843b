#include "config/optionpages/effectsqmloptionspage.h"

#include "config/clientoptions.h"
#include "config/renderer.h"

#include <limits>

namespace norva::config
{
namespace
{

// Truncates toward zero; a value below 0 or not a number gives 0 and one past the range the
// largest value, where a plain conversion would be undefined (a damaged options file).
uint truncateToUint(float Value)
{
    if (!(Value > 0.0f))
    {
        return 0;
    }
    if (Value >= 4294967296.0f)
    {
        return std::numeric_limits<uint>::max();
    }
    return static_cast<uint>(Value);
}

// All in float: the player sees the values that the stored single-precision fractions give.
uint percentOfLevel(float Level)
{
    return truncateToUint(Level * 100.0f);
}

uint stepsOfAttenuation(float Attenuation)
{
    return truncateToUint((1.0f - Attenuation) / 0.005f);
}

} // namespace

void TEffectsQMLOptionsPage::loadFromClientOptions(const TClientOptions& ClientOptions)
{
    m_LightEffects = ClientOptions.getBoolOption(EClientOption::lightEffectsEnabled);
    m_AmbientLightLevel = ClientOptions.getFloatOption(EClientOption::lightAmbientLevel);
    m_LevelSeparatorLevel = ClientOptions.getFloatOption(EClientOption::lightLevelSeparatorLevel);
    m_LightAttenuationCloudsIndoor = ClientOptions.getFloatOption(EClientOption::lightAttenuationCloudsIndoor);
    emit changed();
}

void TEffectsQMLOptionsPage::applyToClientOptions(TClientOptions& ClientOptions)
{
    ClientOptions.setBoolOption(EClientOption::lightEffectsEnabled, m_LightEffects);
    ClientOptions.setFloatOption(EClientOption::lightAmbientLevel, m_AmbientLightLevel);
    ClientOptions.setFloatOption(EClientOption::lightLevelSeparatorLevel, m_LevelSeparatorLevel);
    ClientOptions.setFloatOption(EClientOption::lightAttenuationCloudsIndoor, m_LightAttenuationCloudsIndoor);
}

bool TEffectsQMLOptionsPage::rendererLimitationsActive() const
{
    return getActiveQtRenderer() == EQtRenderer::Software;
}

bool TEffectsQMLOptionsPage::lightEffects() const
{
    return m_LightEffects && !rendererLimitationsActive();
}

void TEffectsQMLOptionsPage::setLightEffects(bool LightEffects)
{
    if (rendererLimitationsActive() || m_LightEffects == LightEffects)
    {
        return;
    }
    m_LightEffects = LightEffects;
    emit changed();
}

uint TEffectsQMLOptionsPage::ambientLightLevel() const
{
    return percentOfLevel(m_AmbientLightLevel);
}

void TEffectsQMLOptionsPage::setAmbientLightLevel(uint Level)
{
    setPercentLevel(m_AmbientLightLevel, Level);
}

uint TEffectsQMLOptionsPage::levelSeparatorLevel() const
{
    return percentOfLevel(m_LevelSeparatorLevel);
}

void TEffectsQMLOptionsPage::setLevelSeparatorLevel(uint Level)
{
    setPercentLevel(m_LevelSeparatorLevel, Level);
}

void TEffectsQMLOptionsPage::setPercentLevel(float& Member, uint Level)
{
    if (percentOfLevel(Member) == Level)
    {
        return;
    }
    Member = static_cast<float>(Level) * 0.01f;
    emit changed();
}

uint TEffectsQMLOptionsPage::lightAttenuationCloudsIndoor() const
{
    return stepsOfAttenuation(m_LightAttenuationCloudsIndoor);
}

void TEffectsQMLOptionsPage::setLightAttenuationCloudsIndoor(uint Attenuation)
{
    if (stepsOfAttenuation(m_LightAttenuationCloudsIndoor) == Attenuation)
    {
        return;
    }
    m_LightAttenuationCloudsIndoor = 1.0f - static_cast<float>(Attenuation) * 0.005f;
    emit changed();
}

} // namespace norva::config

#include "moc_effectsqmloptionspage.cpp"
