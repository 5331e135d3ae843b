#include "appearances/objectappearanceinstance.h"

#include "appearances/appearanceinstancespritesequence.h"
#include "appearances/appearancetypespritesinfo.h"

#include <algorithm>

namespace norva::appearances
{

void TObjectAppearanceInstance::appendSpriteDrawInfos(const worldmap::TWorldMapCoordinate& Field,
                                                      std::vector<TAppearanceInstanceSpriteDrawInfo>& DrawInfos) const
{
    DrawInfos.push_back(
        {&getAppearanceType(), getCurrentSpriteInfo(), Field, getDisplacement(), getOffset(), 0, isOutfit()});
}

std::uint32_t TObjectAppearanceInstance::patternWidth() const
{
    return std::max<std::uint32_t>(getSpriteSequence()->getSpritesInfo()->getPatternWidth(), 1);
}

std::uint32_t TObjectAppearanceInstance::patternHeight() const
{
    return std::max<std::uint32_t>(getSpriteSequence()->getSpritesInfo()->getPatternHeight(), 1);
}

std::uint32_t TObjectAppearanceInstance::patternDepth() const
{
    return std::max<std::uint32_t>(getSpriteSequence()->getSpritesInfo()->getPatternDepth(), 1);
}

} // namespace norva::appearances
