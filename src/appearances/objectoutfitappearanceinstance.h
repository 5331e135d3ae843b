#pragma once

#include "appearances/outfitappearanceinstance.h"

namespace norva::appearances
{

// A creature that looks like an object: both sequences are the object's frame group 0, and it
// never turns.
class TObjectOutfitAppearanceInstance : public TOutfitAppearanceInstance
{
public:
    TObjectOutfitAppearanceInstance(const TAppearanceType& Type, const TAppearanceInstanceCreation& Creation);

    void setDirections(std::uint8_t IdleDirection, std::uint8_t MovingDirection, std::uint8_t MountPattern,
                       bool Force) override;
    void updatePreviewSpriteInfo() override;
};

} // namespace norva::appearances
