#pragma once

#include "appearances/appearanceinstancespritesequence.h"
#include "appearances/outfitconfiguration.h"

namespace norva::appearances
{

// The sequence of a dressed outfit: each phase's sprite is the base coloured through its mask
// with the outfit colours, with the chosen addons drawn over it.
class TCustomizableOutfitAppearanceInstanceSpriteSequence : public TAppearanceInstanceSpriteSequence
{
public:
    TCustomizableOutfitAppearanceInstanceSpriteSequence(std::shared_ptr<const TAppearanceTypeSpritesInfo> pSpritesInfo,
                                                        bool WalkingMode,
                                                        const TOutfitConfiguration& Configuration = {});

    void setPattern(const TAppearanceInstancePattern& Pattern, const TAppearanceInstanceCreation& Creation) override;
    virtual void setOutfitConfiguration(const TOutfitConfiguration& Configuration);

    const TOutfitConfiguration& getOutfitConfiguration() const { return m_Configuration; }

private:
    TOutfitConfiguration m_Configuration;
};

} // namespace norva::appearances
