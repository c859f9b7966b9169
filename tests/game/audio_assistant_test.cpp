/*
 * Runs the sound singleton inside a started game and judges it by the clips the test host records
 * and by the volumes of its music and effect sources. Its settings come from the shared sound
 * config and from the save, so a test changes those first and then makes them count through a
 * cache reset, a setting event or a new start. Fades are followed frame by frame, which makes the
 * frame counts part of the checks.
 */
#include "game/audio/audio_assistant.h"

#include "engine/audio/audio_source.h"
#include "game/config/config_manager.h"
#include "studio/events/event_global_manager.h"
#include "support/game_test.h"

namespace fenwold {
namespace {

using testing::ElementsAre;

class AudioAssistantTest : public GameTest {
protected:
    AudioAssistantTest() {
        StartAtHome();
        Seconds(1);
        // Clips from the first second at home would otherwise upset the exact lists the tests
        // compare.
        host.playedClips.clear();
    }

    static AudioAssistant& Audio() { return *AudioAssistant::Instance(); }
    static SoundConfig& Config() { return ConfigManager::Instance()->audioCfg; }
};

TEST_F(AudioAssistantTest, AnEffectSoundsOnceInAFewFrames) {
    for (const TypeSound type :
         {TypeSound::FruitMerge, TypeSound::None, TypeSound::FruitMerge, TypeSound::Place}) {
        AudioAssistant::Shot(type);
    }
    EXPECT_THAT(host.playedClips, ElementsAre("sounds/fruit_merge.wav", "sounds/place.wav"));

    host.playedClips.clear();
    for (int frame = 0; frame < 30; ++frame) {
        Frames();
        AudioAssistant::Shot(TypeSound::FruitMerge);
    }
    // One request a frame for 30 frames gives 10 clips, so a repeat gets through once in three
    // frames.
    EXPECT_EQ(host.playedClips.size(), 10u);
}

TEST_F(AudioAssistantTest, AnEffectWithoutAClipSoundsAsAButton) {
    std::erase_if(Config().listSfx, [](const Sfx& effect) { return effect.typeSound == TypeSound::Claim; });
    // Without the reset, a lookup made before the erase could still answer with the old clip.
    Config().ResetCache();
    AudioAssistant::Shot(TypeSound::Claim);
    EXPECT_THAT(host.playedClips, ElementsAre("sounds/button.wav"));
}

TEST_F(AudioAssistantTest, ANewTrackFadesTheOldOneOutAndItselfIn) {
    const AudioSource& music = *Audio().music;
    const float full = Config().volumeBgm;
    ASSERT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.Volume(), full);
    EXPECT_THROW(Audio().PlayMusic("Jig", 0.3f, 0), std::invalid_argument);

    const AudioClip jig = AudioClip::Load("sounds/challenge_win.wav");
    Config().listBgm.push_back({"Jig", jig});
    Audio().PlayMusic("Jig", 0.3f, 0);
    EXPECT_FLOAT_EQ(music.Volume(), 0.3f * full);
    Frames(15);
    // The old clip stays until the volume has come down to zero, and the swap follows in the
    // silence.
    EXPECT_NE(music.clip, jig);
    EXPECT_NEAR(music.Volume(), 0, 0.001);
    Frames(17);
    EXPECT_EQ(music.clip, jig);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_NEAR(music.Volume(), 0.3f * full, 0.001);
    Frames();
    EXPECT_EQ(music.Volume(), full);
}

TEST_F(AudioAssistantTest, WhatThePlayerSwitchedOffStaysSilent) {
    Save().setting.musicVolume = 0;
    EventGlobalManager::Instance()->OnUpdateSetting.Dispatch();
    EXPECT_EQ(Audio().sfx->Volume(), Config().volumeSfx);
    Audio().PlayRandomMusic();
    for (int frame = 0; frame < 40; ++frame) {
        ASSERT_EQ(Audio().music->Volume(), 0);
        Frames();
    }

    Save().setting.soundVolume = 0;
    // The test dispatches no setting event this time, so the start itself has to apply the stored
    // volume.
    Start();
    Frames();
    EXPECT_EQ(Audio().sfx->Volume(), 0);
}

TEST_F(AudioAssistantTest, ASecondAssistantRemovesItself) {
    const Ref<AudioAssistant> first = Audio();
    const Ref<AudioAssistant> second = Create<AudioAssistant>();
    Frames();
    EXPECT_FALSE(second);
    EXPECT_EQ(AudioAssistant::Instance(), first);
}

}  // namespace
}  // namespace fenwold
