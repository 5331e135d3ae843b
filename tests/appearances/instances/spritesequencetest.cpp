#include "instancestestsupport.h"

#include "animation/animator.h"
#include "animation/movingoutfitanimator.h"
#include "appearances/appearanceinstancespritesequence.h"
#include "appearances/patternobjectappearanceinstance.h"

namespace
{

using namespace norva::appearances;
using norva::test::currentSpriteId;
using norva::test::makeObjectType;
using norva::test::spriteIdOf;
using norva::test::TGroupLayout;

std::shared_ptr<const TAppearanceTypeSpritesInfo> groupOf(const TAppearanceType& Type)
{
    return std::make_shared<const TAppearanceTypeSpritesInfo>(Type.getSpritesInfo(0));
}

TEST(AppearanceInstanceSpriteSequence, OneSpriteInfoPerPhaseOfThePattern)
{
    // 2 x 1 x 1, three frames: frame f of column x is id 1 + x + 2f.
    const TAppearanceType Type = makeObjectType({2, 1, 1, 1, 3, 1, {100, 100, 100}});
    TAppearanceInstanceSpriteSequence Sequence(groupOf(Type));
    EXPECT_TRUE(Sequence.getSpriteInfos().empty());
    EXPECT_EQ(Sequence.getCurrentSpriteInfo(), nullptr);
    EXPECT_EQ(Sequence.getFirstSpriteInfo(), nullptr);
    EXPECT_FALSE(Sequence.updateAnimation(1000));

    Sequence.setPattern({1, 0, 0}, {0, 0});
    std::vector<std::uint32_t> Ids;
    for (const auto& pInfo : Sequence.getSpriteInfos())
    {
        Ids.push_back(spriteIdOf(pInfo));
    }
    EXPECT_EQ(Ids, (std::vector<std::uint32_t>{2, 4, 6}));
    // A pattern beyond the group draws the blank sprite (id 0) rather than reading past it.
    Sequence.setPattern({9, 0, 0}, {0, 0});
    ASSERT_EQ(Sequence.getSpriteInfos().size(), 3u);
    EXPECT_EQ(spriteIdOf(Sequence.getCurrentSpriteInfo()), 0u);
}

TEST(AppearanceInstanceSpriteSequence, PhasesAdvanceWithTimeFromTheCreation)
{
    const TAppearanceType Type = makeObjectType({1, 1, 1, 1, 3, 1, {100, 200, 100}});
    norva::appearances::TPatternObjectAppearanceInstance Instance(Type, {0, 0, 7}, {1000, 0});
    const struct
    {
        std::int64_t Now;
        bool Changed;
        std::uint32_t Id;
    } Steps[] = {{1050, false, 1}, {1100, true, 2}, {1250, false, 2},
                 {1300, true, 3},  {1400, true, 1}, {1450, false, 1}};
    for (const auto& Step : Steps)
    {
        EXPECT_EQ(Instance.updateAnimation(Step.Now), Step.Changed) << Step.Now;
        EXPECT_EQ(currentSpriteId(Instance), Step.Id) << Step.Now;
    }
    // Setting the pattern restarts the animation at the creation time.
    Instance.setPatternFromPosition({0, 0, 7});
    EXPECT_FALSE(Instance.updateAnimation(1050));
    EXPECT_EQ(currentSpriteId(Instance), 1u);
}

TEST(AppearanceInstanceSpriteSequence, BrokenAnimationsNeitherDivideNorReadPastTheSprites)
{
    const struct
    {
        const char* Name;
        TGroupLayout Group;
    } Cases[] = {
        {"zero durations", {1, 1, 1, 1, 2, 1, {0, 0}}},
        {"no phases", {1, 1, 1, 1, 2, 1, {}}},
        {"more phases than frames", {1, 1, 1, 1, 2, 1, {100, 100, 100, 100}}},
        {"ping-pong without time", {1, 1, 1, 1, 2, 1, {0, 0}, norva::protobuf::shared::ANIMATION_LOOP_TYPE_PINGPONG}},
    };
    for (const auto& Case : Cases)
    {
        const TAppearanceType Type = makeObjectType(Case.Group);
        TAppearanceInstanceSpriteSequence Sequence(groupOf(Type));
        Sequence.setPattern({0, 0, 0}, {0, 0});
        for (const std::int64_t Now : {0, 150, 250, 350, 1000000})
        {
            Sequence.updateAnimation(Now);
            const std::uint32_t Id = spriteIdOf(Sequence.getCurrentSpriteInfo());
            EXPECT_TRUE(Id == 1 || Id == 2) << Case.Name << " at " << Now;
        }
        // The walk animator gets the same phases: 0 phases and a zero step must not divide.
        TAppearanceInstanceSpriteSequence Walking(groupOf(Type), true);
        Walking.setPattern({0, 0, 0}, {0, 0});
        Walking.setMovementTiming(0, 0);
        Walking.updateAnimation(500);
        const std::uint32_t Id = spriteIdOf(Walking.getCurrentSpriteInfo());
        EXPECT_TRUE(Id == 1 || Id == 2) << Case.Name;
    }
    // Four phases over two frames: the fourth phase wraps to frame 2 (1 + 3 mod 2).
    const TAppearanceType Longer = makeObjectType({1, 1, 1, 1, 2, 1, {100, 100, 100, 100}});
    TAppearanceInstanceSpriteSequence Sequence(groupOf(Longer));
    Sequence.setPattern({0, 0, 0}, {0, 0});
    Sequence.updateAnimation(300);
    EXPECT_EQ(Sequence.getAnimator()->getPhase(), 3);
    EXPECT_EQ(spriteIdOf(Sequence.getCurrentSpriteInfo()), 2u);
}

TEST(AppearanceInstanceSpriteSequence, CopiesOfAWalkShareItsAnimatorOthersGetTheirOwn)
{
    const TAppearanceType Type = makeObjectType({1, 1, 1, 1, 4, 1, {100, 100, 100, 100}});
    TAppearanceInstanceSpriteSequence Walk(groupOf(Type), true);
    Walk.setPattern({0, 0, 0}, {0, 0});
    const auto pWalkAnimator = std::dynamic_pointer_cast<norva::animation::TMovingOutfitAnimator>(Walk.getAnimator());
    ASSERT_NE(pWalkAnimator, nullptr);

    TAppearanceInstanceSpriteSequence Copy(Walk);
    Copy.setPattern({0, 0, 0}, {5000, 0});
    EXPECT_EQ(Copy.getAnimator(), Walk.getAnimator());
    // A step of 400 ms gives 100 ms per phase; both show the same phase.
    Walk.setMovementTiming(400, 0);
    Walk.updateAnimation(250);
    EXPECT_EQ(spriteIdOf(Walk.getCurrentSpriteInfo()), 3u);
    EXPECT_EQ(spriteIdOf(Copy.getCurrentSpriteInfo()), 3u);

    TAppearanceInstanceSpriteSequence Standing(groupOf(Type));
    Standing.setPattern({0, 0, 0}, {0, 0});
    TAppearanceInstanceSpriteSequence StandingCopy(Standing);
    EXPECT_EQ(StandingCopy.getAnimator(), Standing.getAnimator());
    StandingCopy.setPattern({0, 0, 0}, {0, 0});
    EXPECT_NE(StandingCopy.getAnimator(), Standing.getAnimator());
    EXPECT_EQ(std::dynamic_pointer_cast<norva::animation::TMovingOutfitAnimator>(Standing.getAnimator()), nullptr);
}

TEST(AppearanceInstanceSpriteSequence, SynchronizedAnimationsStayInStep)
{
    TGroupLayout Group{1, 1, 1, 1, 3, 1, {100, 100, 100}};
    Group.Synchronized = true;
    const TAppearanceType Type = makeObjectType(Group);
    norva::appearances::TPatternObjectAppearanceInstance Early(Type, {0, 0, 7}, {30, 0});
    norva::appearances::TPatternObjectAppearanceInstance Late(Type, {0, 0, 7}, {170, 0});
    for (const std::int64_t Now : {180, 260, 1210})
    {
        Early.updateAnimation(Now);
        Late.updateAnimation(Now);
        EXPECT_EQ(currentSpriteId(Early), currentSpriteId(Late)) << Now;
    }
    // 1210 ms from time 0: phase 12 mod 3 = 0.
    EXPECT_EQ(currentSpriteId(Late), 1u);
}

} // namespace
