#pragma once

#include "appearances/patternobjectappearanceinstance.h"

namespace norva::appearances
{

// An effect or missile on the map: it knows where it is drawn in map pixels and when it is
// done, so the effects storage can draw it above the field and drop it.
class TEffectInstance : public TPatternObjectAppearanceInstance
{
public:
    // x and y in map pixels (32 per field), z the floor.
    virtual worldmap::TWorldMapSubfieldCoordinate getPixelPosition() const = 0;
    virtual bool isFinished() const = 0;

protected:
    using TPatternObjectAppearanceInstance::TPatternObjectAppearanceInstance;
};

} // namespace norva::appearances
