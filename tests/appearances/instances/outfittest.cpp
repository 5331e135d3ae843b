#include "instancestestsupport.h"

#include "animation/animator.h"
#include "animation/movingoutfitanimator.h"
#include "appearances/appearanceinstancespritesequence.h"
#include "appearances/customizableoutfitappearanceinstance.h"
#include "appearances/objectoutfitappearanceinstance.h"
#include "appearances/types/layeredappearanceinstancespriteinfo.h"
#include "appearances/types/maskedappearanceinstancespriteinfo.h"
#include "shared/colorpalette.h"

#include <stdexcept>
#include <string>

namespace
{

using namespace norva::appearances;
using norva::test::makeObjectType;
using norva::test::makeType;
using norva::test::spriteIdOf;
using norva::test::TGroupLayout;

// Outfit groups: 4 directions, pattern height H (base and addons), 2 mount rows, L layers,
// frames F. Sprite of (layer l, x, y, z, frame f) = First + l + L(x + 4(y + H(z + 2f))).
TGroupLayout outfitGroup(std::uint32_t First, std::uint32_t Height, std::uint32_t Layers, std::uint32_t Frames = 1,
                         std::vector<std::uint32_t> Durations = {})
{
    return TGroupLayout{4, Height, 2, Layers, Frames, First, std::move(Durations)};
}

std::uint32_t spriteOf(std::uint32_t First, std::uint32_t Height, std::uint32_t Layers, std::uint32_t Layer,
                       std::uint32_t X, std::uint32_t Y, std::uint32_t Z, std::uint32_t Frame = 0)
{
    return First + Layer + Layers * (X + 4 * (Y + Height * (Z + 2 * Frame)));
}

TAppearanceType outfitType(const TGroupLayout& Idle, const TGroupLayout& Moving)
{
    return makeType(1, {{0, Idle}, {1, Idle}, {2, Moving}});
}

const TMaskedAppearanceInstanceSpriteInfo& asMasked(const TAppearanceInstanceSpriteInfoPointer& pInfo)
{
    const auto* pMasked = dynamic_cast<const TMaskedAppearanceInstanceSpriteInfo*>(pInfo.get());
    if (!pMasked)
    {
        throw std::runtime_error("not a masked sprite info");
    }
    return *pMasked;
}

TEST(OutfitAppearanceInstance, DirectionsAndMountPickTheSequencesPatterns)
{
    const TAppearanceType Type = outfitType(outfitGroup(1, 1, 1), outfitGroup(101, 1, 1));
    TOutfitAppearanceInstance Outfit(Type, 1, {});
    EXPECT_TRUE(Outfit.isOutfit());
    EXPECT_EQ(spriteIdOf(Outfit.getIdleSpriteInfo()), spriteOf(1, 1, 1, 0, 1, 0, 0));
    EXPECT_EQ(spriteIdOf(Outfit.getMovingSpriteInfo()), spriteOf(101, 1, 1, 0, 1, 0, 0));
    // The instance draws through its standing sequence.
    EXPECT_EQ(Outfit.getCurrentSpriteInfo(), Outfit.getIdleSpriteInfo());
    // The preview faces south on foot.
    EXPECT_EQ(spriteIdOf(Outfit.getPreviewSpriteInfo()), spriteOf(1, 1, 1, 0, 2, 0, 0));

    Outfit.setDirections(3, 0, 1, false);
    EXPECT_EQ(spriteIdOf(Outfit.getIdleSpriteInfo()), spriteOf(1, 1, 1, 0, 3, 0, 1));
    EXPECT_EQ(spriteIdOf(Outfit.getMovingSpriteInfo()), spriteOf(101, 1, 1, 0, 0, 0, 1));
    EXPECT_EQ(spriteIdOf(Outfit.getPreviewSpriteInfo()), spriteOf(1, 1, 1, 0, 2, 0, 0));
}

TEST(OutfitAppearanceInstance, UnchangedDirectionsKeepThePhaseForcedOnesRestartIt)
{
    const TGroupLayout Idle = outfitGroup(1, 1, 1, 3, {100, 100, 100});
    const TAppearanceType Type = outfitType(Idle, outfitGroup(301, 1, 1));
    TOutfitAppearanceInstance Outfit(Type, 2, {});
    EXPECT_TRUE(Outfit.updateAnimation(150));
    const std::uint32_t Phase1 = spriteOf(1, 1, 1, 0, 2, 0, 0, 1);
    EXPECT_EQ(spriteIdOf(Outfit.getIdleSpriteInfo()), Phase1);

    Outfit.setDirections(2, 2, 0, false);
    EXPECT_EQ(spriteIdOf(Outfit.getIdleSpriteInfo()), Phase1);
    EXPECT_EQ(Outfit.getIdleSequence()->getAnimator()->getPhase(), 1);

    Outfit.setDirections(2, 2, 0, true);
    EXPECT_EQ(spriteIdOf(Outfit.getIdleSpriteInfo()), spriteOf(1, 1, 1, 0, 2, 0, 0, 0));
    // Restarted at time 0: at 150 it reaches phase 1 again, and stays there at 160.
    EXPECT_TRUE(Outfit.updateAnimations(150, true, false));
    EXPECT_FALSE(Outfit.updateAnimations(160, true, true));
}

TEST(OutfitAppearanceInstance, WalkFollowsTheStepsUnlessSynchronized)
{
    const TGroupLayout Idle = outfitGroup(1, 1, 1);
    const TGroupLayout Walk = outfitGroup(101, 1, 1, 4, {100, 100, 100, 100});
    TGroupLayout TimedWalk = Walk;
    TimedWalk.Synchronized = true;

    TOutfitAppearanceInstance Stepping(outfitType(Idle, Walk), 1, {});
    ASSERT_NE(
        std::dynamic_pointer_cast<norva::animation::TMovingOutfitAnimator>(Stepping.getMovingSequence()->getAnimator()),
        nullptr);
    // 800 ms steps: 180 ms per phase (the longest allowed); at 400 ms phase 2.
    Stepping.setMovementTiming(800, 0);
    Stepping.updateAnimation(400);
    EXPECT_EQ(spriteIdOf(Stepping.getMovingSpriteInfo()), spriteOf(101, 1, 1, 0, 1, 0, 0, 2));

    const TAppearanceType TimedType = outfitType(Idle, TimedWalk);
    TOutfitAppearanceInstance Timed(TimedType, 1, {});
    const auto pAnimator = Timed.getMovingSequence()->getAnimator();
    ASSERT_NE(pAnimator, nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<norva::animation::TMovingOutfitAnimator>(pAnimator), nullptr);
    Timed.setMovementTiming(800, 0);
    Timed.updateAnimation(400);
    // By the clock: 100 ms phases, phase 4 mod 4 = 0.
    EXPECT_EQ(spriteIdOf(Timed.getMovingSpriteInfo()), spriteOf(101, 1, 1, 0, 1, 0, 0, 0));
    Timed.updateAnimation(250 + 400);
    EXPECT_EQ(spriteIdOf(Timed.getMovingSpriteInfo()), spriteOf(101, 1, 1, 0, 1, 0, 0, 2));
}

TEST(OutfitAppearanceInstance, TypeWithoutOutfitGroupsIsRefused)
{
    const TAppearanceType Object = makeObjectType({4, 1, 1, 1, 1, 1});
    try
    {
        TOutfitAppearanceInstance Outfit(Object, 2, {});
        FAIL() << "an object type made an outfit";
    }
    catch (const std::invalid_argument& Error)
    {
        EXPECT_EQ(std::string(Error.what()), "invalid frame group requested");
    }
    EXPECT_THROW(TCustomizableOutfitAppearanceInstance(Object, 2, {}, {}), std::invalid_argument);
}

TEST(ObjectOutfitAppearanceInstance, LooksLikeTheObjectAndNeverTurns)
{
    const TAppearanceType Object = makeObjectType({4, 1, 1, 1, 2, 1, {100, 100}});
    TObjectOutfitAppearanceInstance Outfit(Object, {});
    EXPECT_TRUE(Outfit.isOutfit());
    EXPECT_EQ(Outfit.getIdleSequence(), Outfit.getMovingSequence());
    EXPECT_EQ(spriteIdOf(Outfit.getIdleSpriteInfo()), 1u);
    EXPECT_EQ(Outfit.getPreviewSpriteInfo(), Outfit.getCurrentSpriteInfo());
    Outfit.setDirections(3, 3, 1, true);
    EXPECT_EQ(spriteIdOf(Outfit.getIdleSpriteInfo()), 1u);
    EXPECT_TRUE(Outfit.updateAnimation(120));
    EXPECT_EQ(spriteIdOf(Outfit.getMovingSpriteInfo()), 5u);
}

class CustomizableOutfitTest : public ::testing::Test
{
protected:
    static TOutfitConfiguration configuration(std::uint8_t Detail, bool First, bool Second)
    {
        return {10, 20, 30, Detail, First, Second};
    }
};

TEST_F(CustomizableOutfitTest, MaskedLayersCarryTheOutfitColours)
{
    // Height 3: base, first addon, second addon; layer 1 is the colour mask.
    const TAppearanceType Type = outfitType(outfitGroup(1, 3, 2), outfitGroup(201, 3, 2));
    TCustomizableOutfitAppearanceInstance Outfit(Type, 1, configuration(40, false, false), {});
    const auto& Masked = asMasked(Outfit.getIdleSpriteInfo());
    EXPECT_EQ(Masked.getBase()->getSpriteID(), spriteOf(1, 3, 2, 0, 1, 0, 0));
    EXPECT_EQ(Masked.getMask()->getSpriteID(), spriteOf(1, 3, 2, 1, 1, 0, 0));
    const TOutfitColors Expected =
        TOutfitColors::fromColors(shared::outfitColorFromIndex(10), shared::outfitColorFromIndex(20),
                                  shared::outfitColorFromIndex(30), shared::outfitColorFromIndex(40));
    EXPECT_EQ(Masked.getColors().Head, Expected.Head);
    EXPECT_EQ(Masked.getColors().Detail, Expected.Detail);
    EXPECT_EQ(Masked.getColors().ColorKey, Expected.ColorKey);
    EXPECT_EQ(Outfit.getOutfitConfiguration(), configuration(40, false, false));
    // The preview is coloured too, facing south.
    EXPECT_EQ(asMasked(Outfit.getPreviewSpriteInfo()).getBase()->getSpriteID(), spriteOf(1, 3, 2, 0, 2, 0, 0));
    EXPECT_EQ(asMasked(Outfit.getPreviewSpriteInfo()).getColors().ColorKey, Expected.ColorKey);
}

TEST_F(CustomizableOutfitTest, DetailColourChangesColoursAndKeyNotTheSprites)
{
    const TAppearanceType Type = outfitType(outfitGroup(1, 1, 2), outfitGroup(201, 1, 2));
    TCustomizableOutfitAppearanceInstance Plain(Type, 2, configuration(0, false, false), {});
    TCustomizableOutfitAppearanceInstance Dark(Type, 2, configuration(114, false, false), {});
    const auto& A = asMasked(Plain.getIdleSpriteInfo());
    const auto& B = asMasked(Dark.getIdleSpriteInfo());
    EXPECT_EQ(A.getBase()->getSpriteID(), B.getBase()->getSpriteID());
    EXPECT_EQ(A.getMask()->getSpriteID(), B.getMask()->getSpriteID());
    EXPECT_NE(A.getColors().Detail, B.getColors().Detail);
    EXPECT_NE(A.getColors().ColorKey, B.getColors().ColorKey);
    EXPECT_FALSE(A.equals(B));
    EXPECT_NE(A.hash(), B.hash());
}

TEST_F(CustomizableOutfitTest, AddonsAreLayeredWhereThePatternHasThem)
{
    const struct
    {
        const char* Name;
        std::uint32_t Height;
        bool First, Second;
        std::vector<std::uint32_t> Rows;
    } Cases[] = {
        {"no addons", 3, false, false, {0}},
        {"first", 3, true, false, {0, 1}},
        {"second", 3, false, true, {0, 2}},
        {"both", 3, true, true, {0, 1, 2}},
        // Height 2 has no row for the second addon.
        {"both on height 2", 2, true, true, {0, 1}},
        {"both on height 1", 1, true, true, {0}},
    };
    for (const auto& Case : Cases)
    {
        const TAppearanceType Type = outfitType(outfitGroup(1, Case.Height, 2), outfitGroup(201, Case.Height, 2));
        TCustomizableOutfitAppearanceInstance Outfit(Type, 3, configuration(1, Case.First, Case.Second), {});
        std::vector<std::uint32_t> Bases;
        const auto& pInfo = Outfit.getIdleSpriteInfo();
        if (const auto* pLayered = dynamic_cast<const TLayeredAppearanceInstanceSpriteInfo*>(pInfo.get()))
        {
            EXPECT_GT(Case.Rows.size(), 1u) << Case.Name;
            for (const auto& pLayer : pLayered->getLayers())
            {
                Bases.push_back(asMasked(pLayer).getBase()->getSpriteID());
            }
        }
        else
        {
            Bases.push_back(asMasked(pInfo).getBase()->getSpriteID());
        }
        std::vector<std::uint32_t> Expected;
        for (const std::uint32_t Row : Case.Rows)
        {
            Expected.push_back(spriteOf(1, Case.Height, 2, 0, 3, Row, 0));
        }
        EXPECT_EQ(Bases, Expected) << Case.Name;
    }
}

TEST_F(CustomizableOutfitTest, OneLayerTypesAreNotColoured)
{
    const TAppearanceType Type = outfitType(outfitGroup(1, 2, 1), outfitGroup(201, 2, 1));
    TCustomizableOutfitAppearanceInstance Bare(Type, 0, configuration(5, false, false), {});
    EXPECT_EQ(spriteIdOf(Bare.getIdleSpriteInfo()), spriteOf(1, 2, 1, 0, 0, 0, 0));

    TCustomizableOutfitAppearanceInstance Dressed(Type, 0, configuration(5, true, false), {});
    const auto* pLayered = dynamic_cast<const TLayeredAppearanceInstanceSpriteInfo*>(Dressed.getIdleSpriteInfo().get());
    ASSERT_NE(pLayered, nullptr);
    ASSERT_EQ(pLayered->getLayers().size(), 2u);
    EXPECT_EQ(spriteIdOf(pLayered->getLayers()[0]), spriteOf(1, 2, 1, 0, 0, 0, 0));
    EXPECT_EQ(spriteIdOf(pLayered->getLayers()[1]), spriteOf(1, 2, 1, 0, 0, 1, 0));
}

TEST_F(CustomizableOutfitTest, PatternsOutsideTheGroupDrawNothingButStillCompare)
{
    const TAppearanceType Type = outfitType(outfitGroup(1, 1, 2), outfitGroup(201, 1, 2));
    TCustomizableOutfitAppearanceInstance Outfit(Type, 2, configuration(1, false, false), {});
    // Mount row 5 does not exist.
    Outfit.setDirections(7, 7, 5, false);
    const auto& pInfo = Outfit.getIdleSpriteInfo();
    const auto& Masked = asMasked(pInfo);
    EXPECT_EQ(Masked.getBase()->getSpriteID(), 0u);
    EXPECT_EQ(Masked.getMask()->getSpriteID(), 0u);
    const auto pCopy = pInfo->clone();
    EXPECT_TRUE(pInfo->equals(*pCopy));
    EXPECT_EQ(pInfo->hash(), pCopy->hash());
}

TEST_F(CustomizableOutfitTest, PhasesAdvanceAndWalkCopiesShareTheWalk)
{
    const TGroupLayout Idle = outfitGroup(1, 1, 2, 2, {100, 100});
    const TGroupLayout Walk = outfitGroup(401, 1, 2, 2, {100, 100});
    const TAppearanceType Type = outfitType(Idle, Walk);
    TCustomizableOutfitAppearanceInstance Outfit(Type, 2, configuration(1, false, false), {});
    EXPECT_TRUE(Outfit.updateAnimations(100, true, false));
    EXPECT_EQ(asMasked(Outfit.getIdleSpriteInfo()).getBase()->getSpriteID(), spriteOf(1, 1, 2, 0, 2, 0, 0, 1));
    EXPECT_EQ(asMasked(Outfit.getIdleSpriteInfo()).getMask()->getSpriteID(), spriteOf(1, 1, 2, 1, 2, 0, 0, 1));
    // Turning keeps the one walk animator of the moving sequence.
    const auto pWalk = Outfit.getMovingSequence()->getAnimator();
    Outfit.setDirections(1, 1, 0, false);
    EXPECT_EQ(Outfit.getMovingSequence()->getAnimator(), pWalk);
}

} // namespace
