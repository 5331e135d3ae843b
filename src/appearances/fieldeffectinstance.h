#pragma once

#include "appearances/effectinstance.h"

namespace norva::appearances
{

// A graphical effect on one field, raised by the field's elevation; finished when its
// animation ends (at once without an animation).
class TFieldEffectInstance : public TEffectInstance
{
public:
    TFieldEffectInstance(const TAppearanceType& Type, const worldmap::TWorldMapCoordinate& Field,
                         std::uint8_t Elevation, const TAppearanceInstanceCreation& Creation);

    worldmap::TWorldMapSubfieldCoordinate getPixelPosition() const override;
    bool isFinished() const override;

private:
    worldmap::TWorldMapSubfieldCoordinate m_PixelPosition;
};

} // namespace norva::appearances
