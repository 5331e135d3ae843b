#pragma once

#include "../appearances/instances/instancestestsupport.h"
#include "appearances/outfitappearanceinstance.h"
#include "creatures/creature.h"

#include <gtest/gtest.h>

#include <memory>

namespace norva::test
{

// An outfit type with 4 directions and 2 mount rows; standing sprites count up from IdleFirst
// with 3 phases of 100 ms, walking sprites from MovingFirst. The sprite of direction d and mount
// row m in phase 0 is First + d + 4 m.
inline appearances::TAppearanceType makeCreatureOutfitType(std::uint32_t IdleFirst, std::uint32_t MovingFirst,
                                                           int ShiftX = 0, int ShiftY = 0)
{
    const TGroupLayout Idle{4, 1, 2, 1, 3, IdleFirst, {100, 100, 100}};
    const TGroupLayout Moving{4, 1, 2, 1, 1, MovingFirst};
    appearances::TAppearanceType Type = makeType(1, {{0, Idle}, {1, Idle}, {2, Moving}});
    Type.setShift(ShiftX, ShiftY);
    return Type;
}

inline std::shared_ptr<appearances::TOutfitAppearanceInstance> makeOutfit(const appearances::TAppearanceType& Type)
{
    return std::make_shared<appearances::TOutfitAppearanceInstance>(Type, 0,
                                                                    appearances::TAppearanceInstanceCreation{});
}

inline std::uint32_t idleSpriteOf(const appearances::TOutfitAppearanceInstance& Outfit)
{
    return spriteIdOf(Outfit.getIdleSpriteInfo());
}

// Puts the mark settings back to what a client shows before it read its options.
class CreatureMarkSettingsTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        creatures::TCreature::setTargetMarkShown(true);
        creatures::TCreature::setServerMarkShown(true);
        creatures::TCreature::setFlashMarkShown(true);
        creatures::TCreature::setHighlightFiltered(false);
    }
};

} // namespace norva::test
