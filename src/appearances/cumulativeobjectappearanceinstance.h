#pragma once

#include "appearances/objectappearanceinstance.h"

namespace norva::appearances
{

// A stackable object: the count picks one of eight pile sizes.
class TCumulativeObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    // A count of 0 leaves pattern (0, 0, 0).
    TCumulativeObjectAppearanceInstance(const TAppearanceType& Type, std::uint8_t Count,
                                        const TAppearanceInstanceCreation& Creation);

    std::uint8_t getCount() const { return m_Count; }

    // 0, 1 -> 0; 2 -> 1; 3 -> 2; 4 -> 3; 5..9 -> 4; 10..24 -> 5; 25..49 -> 6; 50.. -> 7.
    static std::uint32_t patternIndexOfCount(std::uint8_t Count);

private:
    std::uint8_t m_Count;
};

} // namespace norva::appearances
