#pragma once

#include "appearances/worldmapappearanceinstance.h"

namespace norva::appearances
{

// An object (item): one draw info of its current sprite at layer 0.
class TObjectAppearanceInstance : public TWorldMapAppearanceInstance
{
public:
    void appendSpriteDrawInfos(const worldmap::TWorldMapCoordinate& Field,
                               std::vector<TAppearanceInstanceSpriteDrawInfo>& DrawInfos) const override;

protected:
    // Only the kinds are made; they choose the pattern.
    TObjectAppearanceInstance(const TAppearanceType& Type, const TAppearanceInstanceCreation& Creation)
        : TWorldMapAppearanceInstance(Type, Creation)
    {
    }

    // The width, height and depth of frame group 0; never 0, so they can divide.
    std::uint32_t patternWidth() const;
    std::uint32_t patternHeight() const;
    std::uint32_t patternDepth() const;
};

} // namespace norva::appearances
