#include "appearances/objectoutfitappearanceinstance.h"

#include "appearances/appearanceinstancespritesequence.h"

namespace norva::appearances
{

TObjectOutfitAppearanceInstance::TObjectOutfitAppearanceInstance(const TAppearanceType& Type,
                                                                 const TAppearanceInstanceCreation& Creation)
    : TOutfitAppearanceInstance(Type, Creation)
{
    setSequences(getSpriteSequence(), getSpriteSequence());
    updatePreviewSpriteInfo();
}

void TObjectOutfitAppearanceInstance::setDirections(std::uint8_t, std::uint8_t, std::uint8_t, bool) {}

void TObjectOutfitAppearanceInstance::updatePreviewSpriteInfo()
{
    m_pPreviewSpriteInfo = getSpriteSequence()->getCurrentSpriteInfo();
}

} // namespace norva::appearances
