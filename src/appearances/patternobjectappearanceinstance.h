#pragma once

#include "appearances/objectappearanceinstance.h"

namespace norva::appearances
{

// An object whose pattern follows its map position, so that large floors and walls tile.
class TPatternObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    TPatternObjectAppearanceInstance(const TAppearanceType& Type, const worldmap::TWorldMapCoordinate& Field,
                                     const TAppearanceInstanceCreation& Creation);

    // Pattern (x mod width, y mod height, z mod depth) with the coordinates taken as unsigned.
    void setPatternFromPosition(const worldmap::TWorldMapCoordinate& Field);
};

} // namespace norva::appearances
