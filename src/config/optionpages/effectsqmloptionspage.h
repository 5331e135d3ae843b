#pragma once

#include "config/optionpageqmlwrapperbase.h"

namespace norva::config
{

// The effects page: light effects and three light levels. The levels are stored as fractions and
// shown as whole numbers (percent, or steps of 0.005 of attenuation), converted in single
// precision, so a written value may read back one lower. Under the software renderer light
// effects are off and cannot be switched on.
class TEffectsQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool lightEffects READ lightEffects WRITE setLightEffects NOTIFY changed FINAL)
    Q_PROPERTY(uint ambientLightLevel READ ambientLightLevel WRITE setAmbientLightLevel NOTIFY changed FINAL)
    Q_PROPERTY(uint levelSeparatorLevel READ levelSeparatorLevel WRITE setLevelSeparatorLevel NOTIFY changed FINAL)
    Q_PROPERTY(uint lightAttenuationCloudsIndoor READ lightAttenuationCloudsIndoor WRITE setLightAttenuationCloudsIndoor
                   NOTIFY changed FINAL)
    Q_PROPERTY(bool rendererLimitationsActive READ rendererLimitationsActive NOTIFY changed FINAL)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& ClientOptions) override;
    void applyToClientOptions(TClientOptions& ClientOptions) override;

    bool lightEffects() const;
    void setLightEffects(bool LightEffects);
    uint ambientLightLevel() const;
    void setAmbientLightLevel(uint Level);
    uint levelSeparatorLevel() const;
    void setLevelSeparatorLevel(uint Level);
    uint lightAttenuationCloudsIndoor() const;
    void setLightAttenuationCloudsIndoor(uint Attenuation);
    // True while the application runs with the software renderer.
    bool rendererLimitationsActive() const;

signals:
    void changed();

private:
    void setPercentLevel(float& Member, uint Level);

    bool m_LightEffects = true;
    float m_AmbientLightLevel = 0.25f;
    float m_LevelSeparatorLevel = 0.8f;
    float m_LightAttenuationCloudsIndoor = 0.75f;
};

} // namespace norva::config
