#include "appearances/patternobjectappearanceinstance.h"

namespace norva::appearances
{

TPatternObjectAppearanceInstance::TPatternObjectAppearanceInstance(const TAppearanceType& Type,
                                                                   const worldmap::TWorldMapCoordinate& Field,
                                                                   const TAppearanceInstanceCreation& Creation)
    : TObjectAppearanceInstance(Type, Creation)
{
    setPatternFromPosition(Field);
}

void TPatternObjectAppearanceInstance::setPatternFromPosition(const worldmap::TWorldMapCoordinate& Field)
{
    setPattern({std::uint32_t(Field.getX()) % patternWidth(), std::uint32_t(Field.getY()) % patternHeight(),
                std::uint32_t(Field.getZ()) % patternDepth()});
}

} // namespace norva::appearances
