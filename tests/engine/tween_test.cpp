/*
 * Drives tweens, sequences and an animator through simulated time and compares the target's
 * position, scale or angle with values worked out by hand. The fixture supplies one transform as
 * the target and a callback that counts completions. The easing functions are sampled directly,
 * without a scene.
 */
#include "engine/anim/animator.h"
#include "engine/core/game_time.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace fenwold {
namespace {

class TweenTest : public EngineTest {
protected:
    Action Count() {
        return Action::Unowned([this] { ++calls; });
    }
    float X() const { return target->LocalPosition().x; }

    Ref<Transform> target = Scene::Root().CreateChild();
    int calls = 0;
};

TEST(EaseTest, EveryEaseIsContinuousFromZeroToOneAndMatchesItsFormula) {
    constexpr int kSamples = 4000;
    for (int number = 1; number <= 35; ++number) {
        // Starting from 0 makes the first sample prove that the ease begins near 0; afterwards
        // exchange hands back the previous sample, so the same assertion limits the jump between
        // neighbours to 0.03.
        float last = 0;
        for (int i = 0; i <= kSamples; ++i) {
            const float value = EvaluateEase(static_cast<Ease>(number), static_cast<float>(i) / kSamples);
            ASSERT_NEAR(value, std::exchange(last, value), 0.03) << "ease " << number << " at " << i;
        }
        EXPECT_EQ(last, 1);
    }
    // Points where the curves differ clearly. OutQuad, for example, gives 1 - 0.75 * 0.75 =
    // 0.4375, and InBack is below zero because it first pulls back.
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::OutSine, 0.3827f},    {Ease::OutQuad, 0.4375f}, {Ease::InOutCubic, 0.0625f},
        {Ease::OutExpo, 0.8232f},    {Ease::InBack, -0.0641f}, {Ease::OutBounce, 0.4727f},
        {Ease::OutElastic, 0.9116f},
    };
    for (const auto& [ease, value] : atAQuarter) EXPECT_NEAR(EvaluateEase(ease, 0.25f), value, 1e-3);
}

TEST_F(TweenTest, StartsFromWhatItFindsAfterItsDelayAndCompletesOnce) {
    Tweens::LocalMove(*target, {10, 0}, 1)
        .SetRelative()
        .SetDelay(0.5f)
        .SetEase(Ease::Linear)
        .OnComplete(Count());
    Frames(10);
    // Moved during the delay, so the relative tween has to start from 100 and end at 110. Had it
    // read its start on creation, it would head for 10.
    target->SetLocalPosition({100, 0});
    Frames(50);
    // After 60 frames, one second, the 0.5 s delay is over and half of the linear move is done:
    // 100 + 5.
    EXPECT_NEAR(X(), 105, 1e-3);
    Seconds(2);
    EXPECT_EQ(X(), 110);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, LoopsSpeedsAndClocks) {
    Tweens::Scale(*target, 2, 0.5f).SetLoops(2, LoopType::Yoyo);
    // Speed based, so the 2 is units per second and the 10 units take 5 s. It runs on real time,
    // unlike the scale tween.
    Tweens::LocalMove(*target, {10, 0}, 2).SetSpeedBased().SetEase(Ease::Linear).SetRealTime();
    Seconds(0.5);
    Time::SetTimeScale(0);
    Seconds(1);
    // The scale reached 2 at the end of its first loop and froze with game time. The move went on:
    // 1.5 s at 2 units a second is 3.
    EXPECT_NEAR(target->localScale.x, 2, 1e-3);
    EXPECT_NEAR(X(), 3, 1e-3);
    Time::SetTimeScale(1);
    Seconds(1);
    // The second yoyo loop has run back to the starting scale.
    EXPECT_EQ(target->localScale.x, 1);
}

TEST_F(TweenTest, AKilledOrOrphanedTweenNeverCompletesAndItsHandleGoesStale) {
    const Tween killed = Tweens::LocalMove(*target, {1, 0}, 1).OnComplete(Count());
    Tweens::Kill(*target);
    Tweens::DelayedCall(*target, 1, Count()).SetId("timer");
    Tweens::KillId("timer");
    Transform& doomed = Scene::Root().CreateChild();
    // The sequence belongs to the doomed transform though its step moves the fixture's target, so
    // destroying the owner must stop the move as well as the callback.
    Tweens::NewSequence(doomed).Append(Tweens::LocalMove(*target, {5, 0}, 1).SetDelay(1)).OnComplete(Count());
    doomed.Destroy();
    Seconds(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(X(), 0);

    for (int i = 0; i < 4; ++i) Tweens::DelayedCall(*target, 1, Count());
    // The handle is stale by now; killing through it must not touch the four newer calls, which
    // Complete then fires at once.
    killed.Kill();
    Tweens::Complete(*target);
    EXPECT_EQ(calls, 4);
}

TEST_F(TweenTest, ASequenceRunsItsStepsInTurn) {
    Tweens::NewSequence(*target)
        .Append(Tweens::LocalMove(*target, {4, 0}, 1))
        .AppendCallback(Count())
        .AppendInterval(1)
        .Append(Tweens::LocalMove(*target, {0, 0}, 1).SetEase(Ease::Linear));
    Seconds(2.5);
    // The move and the interval take 2 s, so the way back from 4 to 0 is half done.
    EXPECT_NEAR(X(), 2, 1e-3);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, AFastRotationTakesOneTurnOff) {
    target->SetAngle(-90);
    Tweens::Rotate(*target, -45 * 41, 1).SetEase(Ease::Linear);
    Seconds(0.5);
    // The start of -90 is taken as 270 and the goal of -1845 is brought one turn nearer, to -1485.
    // That leaves 1755 degrees to travel, and half of them lead to -607.5.
    EXPECT_NEAR(target->Angle(), 270 - (360 * 4 + 45 + 270) / 2.0, 0.01);
    Seconds(1);
    EXPECT_FLOAT_EQ(NormalizeDegrees(target->Angle()), 315);
}

TEST_F(TweenTest, AnAnimatorPlaysATriggerOnTheRestPoseAndReturnsToIdle) {
    Transform& bone = target->CreateChild("bone");
    bone.SetLocalPosition({0, 10});
    Animator& animator = target->Add<Animator>();
    const int hop = Animator::StringToHash("Hop");
    animator.idle = AnimationClip(1, {{"bone", Channel::Scale, {{0, 2}}}});
    animator.DefineTrigger(hop, AnimationClip(1, {{"bone", Channel::Y, {{0, 0}, {1, 8, Ease::Linear}}}}));
    animator.onClipEnded.Add(Count());

    animator.SetTrigger(hop);
    Seconds(0.5);
    // The clip's curve adds to the rest pose: 10 plus half of 8.
    EXPECT_NEAR(bone.LocalPosition().y, 14, 1e-3);
    Seconds(2);
    EXPECT_EQ(bone.LocalPosition().y, 10);
    EXPECT_EQ(bone.localScale.x, 2);
    EXPECT_EQ(calls, 1);
    // The target has no child named "tail", and a clip that names an unknown bone is refused when
    // it is set.
    EXPECT_THROW(animator.SetAnimation(0, AnimationClip(1, {{"tail", Channel::X, {{0, 0}}}}), false),
                 std::invalid_argument);
}

}  // namespace
}  // namespace fenwold
