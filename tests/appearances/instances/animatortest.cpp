#include "animation/animator.h"
#include "animation/movingoutfitanimator.h"
#include "protobuf/assets/appearances.pb.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace
{

using namespace norva::animation;
using norva::appearances::TSpriteAnimation;

TSpriteAnimation animation(std::initializer_list<std::uint32_t> Durations, int LoopType, std::uint32_t LoopCount = 0,
                           bool Synchronized = false)
{
    norva::protobuf::appearances::SpriteAnimation Message;
    namespace shared = norva::protobuf::shared;
    Message.set_loop_type(LoopType == TSpriteAnimation::LOOP_TYPE_PINGPONG  ? shared::ANIMATION_LOOP_TYPE_PINGPONG
                          : LoopType == TSpriteAnimation::LOOP_TYPE_COUNTED ? shared::ANIMATION_LOOP_TYPE_COUNTED
                                                                            : shared::ANIMATION_LOOP_TYPE_INFINITE);
    Message.set_loop_count(LoopCount);
    Message.set_synchronized(Synchronized);
    for (const std::uint32_t Duration : Durations)
    {
        auto* pPhase = Message.add_sprite_phase();
        pPhase->set_duration_min(Duration);
        pPhase->set_duration_max(Duration);
    }
    return TSpriteAnimation::fromProtobuf(Message);
}

std::vector<int> phasesEvery100ms(TAnimator& Animator, int Steps)
{
    std::vector<int> Phases;
    for (int Step = 1; Step <= Steps; ++Step)
    {
        Animator.update(Step * 100);
        Phases.push_back(Animator.getPhase());
    }
    return Phases;
}

TEST(Animator, LoopTypes)
{
    TAnimator Infinite(animation({100, 100, 100}, TSpriteAnimation::LOOP_TYPE_INFINITE), 0);
    EXPECT_EQ(phasesEvery100ms(Infinite, 5), (std::vector<int>{1, 2, 0, 1, 2}));

    TAnimator PingPong(animation({100, 100, 100, 100}, TSpriteAnimation::LOOP_TYPE_PINGPONG), 0);
    EXPECT_EQ(phasesEvery100ms(PingPong, 8), (std::vector<int>{1, 2, 3, 2, 1, 0, 1, 2}));

    TAnimator Counted(animation({100, 100, 100}, TSpriteAnimation::LOOP_TYPE_COUNTED, 2), 0);
    EXPECT_EQ(phasesEvery100ms(Counted, 8), (std::vector<int>{1, 2, 0, 1, 2, 2, 2, 2}));
    EXPECT_TRUE(Counted.hasEnded());
}

TEST(Animator, SynchronizedAnimationsMeasureFromTimeZero)
{
    TAnimator Early(animation({100, 100, 100}, TSpriteAnimation::LOOP_TYPE_INFINITE, 0, true), 50);
    TAnimator Late(animation({100, 100, 100}, TSpriteAnimation::LOOP_TYPE_INFINITE, 0, true), 170);
    for (const std::int64_t Now : {120, 250, 1000, 100000})
    {
        Early.update(Now);
        Late.update(Now);
        EXPECT_EQ(Early.getPhase(), Late.getPhase()) << Now;
    }
    // Long pauses skip whole passes: 100,000 ms is phase (100000 / 100) mod 3 = 1.
    EXPECT_EQ(Early.getPhase(), 1);
}

TEST(Animator, NoPhasesOrNoDurationsNeverChangePhase)
{
    for (const auto& Animation :
         {animation({}, TSpriteAnimation::LOOP_TYPE_INFINITE), animation({0, 0}, TSpriteAnimation::LOOP_TYPE_INFINITE),
          animation({0, 0}, TSpriteAnimation::LOOP_TYPE_PINGPONG)})
    {
        TAnimator Animator(Animation, 0);
        Animator.update(1000);
        Animator.update(1000000);
        EXPECT_EQ(Animator.getPhase(), 0);
    }
}

TEST(MovingOutfitAnimator, PhaseDurationFollowsTheStepWithinBounds)
{
    TMovingOutfitAnimator Walk(8, false);
    const struct
    {
        std::int64_t Step;
        std::int64_t Phase;
    } Cases[] = {{400, 50}, {2000, 90}, {100, 35}};
    for (const auto& Case : Cases)
    {
        Walk.setStepTiming(Case.Step, 0);
        EXPECT_EQ(Walk.getPhaseDuration(), Case.Phase) << Case.Step;
    }
}

TEST(MovingOutfitAnimator, PingPongWalksBackAndForth)
{
    TMovingOutfitAnimator Walk(3, true);
    EXPECT_EQ(Walk.getEffectivePhaseCount(), 4u);
    Walk.setStepTiming(400, 0); // 100 ms per phase
    std::vector<int> Phases;
    for (int Step = 0; Step < 6; ++Step)
    {
        Walk.update(Step * 100);
        Phases.push_back(Walk.getPhase());
    }
    EXPECT_EQ(Phases, (std::vector<int>{0, 1, 2, 1, 0, 1}));
}

TEST(MovingOutfitAnimator, EqualStepsContinueOneCycleAndZeroPhasesDoNotDivide)
{
    TMovingOutfitAnimator Walk(4, false);
    Walk.setStepTiming(400, 0);
    Walk.update(250);
    EXPECT_EQ(Walk.getPhase(), 2);
    // Same duration: the new start is ignored, so the cycle goes on without a jump.
    Walk.setStepTiming(400, 400);
    Walk.update(450);
    EXPECT_EQ(Walk.getPhase(), 0); // 450 / 100 = 4, mod 4

    for (const bool PingPong : {false, true})
    {
        TMovingOutfitAnimator Empty(0, PingPong);
        Empty.setStepTiming(400, 0);
        Empty.update(1000);
        EXPECT_EQ(Empty.getPhase(), 0);
        Empty.setPhaseCount(0);
        EXPECT_GE(Empty.getPhaseDuration(), 0);
        EXPECT_GE(Empty.getPhaseFractionAt(123), 0.0);
    }
}

} // namespace
