/*
 * Runs burst and looping effects on simulated time, checking from outside how many particles live
 * and how often the stop callback, counted by the fixture, has fired.
 */
#include "engine/render/particle_system.h"

#include "engine/core/game_time.h"
#include "support/engine_test.h"

namespace fenwold {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystemTest() {
        effect->onStopped = Action::Unowned([this] { ++stops; });
    }

    Ref<ParticleSystem> effect = Create<ParticleSystem>();
    int stops = 0;
};

TEST_F(ParticleSystemTest, StopsOnceAfterItsLastBurstHasDied) {
    effect->emitters = {{.burst = 5, .lifetime = {0.2f, 0.2f}},
                        {.delay = 0.5f, .burst = 3, .lifetime = {0.2f, 0.2f}}};
    Frames();
    EXPECT_EQ(effect->ParticleCount(), 5);
    Seconds(0.6);
    // The first burst died at 0.2 s; the second, born at 0.5 s, lives until 0.7 s, so these 3 are
    // its own.
    EXPECT_EQ(effect->ParticleCount(), 3);
    EXPECT_EQ(stops, 0);
    Seconds(1);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, ALoopEmitsOnGameTimeUntilStopped) {
    effect->emitters = {{.rate = 20, .lifetime = {1, 1}}};
    effect->duration = 0.5f;
    effect->loop = true;
    Seconds(3);
    // At 20 a second, living 1 s each, about 20 are alive at once, however often the 0.5 s
    // duration has looped.
    EXPECT_NEAR(effect->ParticleCount(), 20, 1);

    effect->Stop();
    Time::SetTimeScale(0);
    Seconds(2);
    // Stop ends the emission only. With game time frozen nothing ages, so the remaining particles
    // keep the effect playing.
    EXPECT_TRUE(effect->IsPlaying());
    Time::SetTimeScale(1);
    Seconds(1.1);
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, AReusedEffectStartsAfreshAndMayBeDestroyedByItsCallback) {
    effect->emitters = {{.burst = 4}};
    Frames();
    effect->SetActive(false);
    effect->SetActive(true);
    Frames();
    // Reactivation drops the old burst: 4, not 8, and no stop reported.
    EXPECT_EQ(effect->ParticleCount(), 4);
    EXPECT_EQ(stops, 0);

    effect->onStopped = {effect, [this] { effect->GetSceneObject().DestroyImmediate(); }};
    Seconds(1);
    EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace fenwold
