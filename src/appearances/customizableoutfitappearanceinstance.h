#pragma once

#include "appearances/outfitappearanceinstance.h"
#include "appearances/outfitconfiguration.h"

namespace norva::appearances
{

// An outfit dressed by its player: coloured through its masks and drawn with the chosen addons.
class TCustomizableOutfitAppearanceInstance : public TOutfitAppearanceInstance
{
public:
    TCustomizableOutfitAppearanceInstance(const TAppearanceType& Type, std::uint8_t Direction,
                                          const TOutfitConfiguration& Configuration,
                                          const TAppearanceInstanceCreation& Creation);

    // Always refreshes the preview, even when the directions did not change.
    void setDirections(std::uint8_t IdleDirection, std::uint8_t MovingDirection, std::uint8_t MountPattern,
                       bool Force) override;
    void updatePreviewSpriteInfo() override;
    virtual TOutfitConfiguration getOutfitConfiguration() const;

private:
    TOutfitConfiguration m_Configuration;
};

} // namespace norva::appearances
