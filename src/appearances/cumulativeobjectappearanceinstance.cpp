#include "appearances/cumulativeobjectappearanceinstance.h"

namespace norva::appearances
{

TCumulativeObjectAppearanceInstance::TCumulativeObjectAppearanceInstance(const TAppearanceType& Type,
                                                                         std::uint8_t Count,
                                                                         const TAppearanceInstanceCreation& Creation)
    : TObjectAppearanceInstance(Type, Creation)
    , m_Count(Count)
{
    if (Count == 0)
    {
        return;
    }
    if (patternWidth() == 1 && patternHeight() == 1 && patternDepth() == 1)
    {
        setPattern({0, 0, 0});
        return;
    }
    const std::uint32_t Index = patternIndexOfCount(Count);
    setPattern({Index % 4, Index / 4, 0});
}

std::uint32_t TCumulativeObjectAppearanceInstance::patternIndexOfCount(std::uint8_t Count)
{
    if (Count < 5)
    {
        return Count < 2 ? 0 : Count - 1u;
    }
    if (Count < 10)
    {
        return 4;
    }
    if (Count < 25)
    {
        return 5;
    }
    return Count < 50 ? 6 : 7;
}

} // namespace norva::appearances
