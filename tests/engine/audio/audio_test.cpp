/*
 * Tests playback at two levels. The source tests step time themselves and read from the host which
 * effects were played. The mixer tests run the real SDL output, which environment variables send
 * to no device or into a file.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer_output.h"
#include "engine/core/assets.h"
#include "support/engine_test.h"

#include <filesystem>
#include <thread>

namespace fenwold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AudioTest : public EngineTest {
protected:
    // The variable belongs to the whole process and would reach the tests that follow.
    ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

    AudioClip music = AudioClip::Load("sounds/bg_music.wav");
    AudioClip claim = AudioClip::Load("sounds/claim.wav");
    Ref<AudioSource> source = Create<AudioSource>();
};

TEST_F(AudioTest, ASourcePlaysUntilItsClipEndsOrIsReplaced) {
    source->clip = claim;
    source->Play();
    source->Pause();
    // Time spent paused does not use up the clip. After UnPause it still plays at 0.8 of its
    // length and has ended by 1.2.
    Seconds(claim.Seconds() * 2);
    EXPECT_FALSE(source->IsPlaying());
    source->UnPause();
    Seconds(claim.Seconds() * 0.8);
    EXPECT_TRUE(source->IsPlaying());
    Seconds(claim.Seconds() * 0.4);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    Seconds(claim.Seconds() * 2);
    EXPECT_TRUE(source->IsPlaying());
    // A new clip stops even a looping source, and does not start by itself.
    source->clip = music;
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, AMutedSourcePlaysNoEffects) {
    source->PlayOneShot(claim);
    source->SetVolume(0);
    source->PlayOneShot(music);
    EXPECT_THAT(host.playedClips, ElementsAre("sounds/claim.wav"));
}

TEST_F(AudioTest, ABrokenClipIsRefusedByName) {
    Assets::Overlay(folder.Path());
    Files::Replace(DataPath("broken.wav"), "RIFF");
    EXPECT_THAT([] { AudioClip::Load("broken.wav"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("broken.wav")));
}

TEST_F(AudioTest, WithNoDeviceTheMixerIsSilent) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    MixerOutput mixer;
    // Suspending has to work without a device too.
    mixer.SetSuspended(true);
    EXPECT_EQ(mixer.Play(claim, 1, false), AudioOutput::kNoVoice);
    EXPECT_THAT(logLines, testing::Contains(HasSubstr("no audio device")));
}

TEST_F(AudioTest, TheMixerHoldsItsSoundWhileSuspended) {
    const std::string heard = DataPath("heard.raw");
    // SDL's disk driver writes the mixed samples to a file. The variables must be set before the
    // mixer opens its device.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    auto isSilentForAWhile = [&] {
        // Waits until 20,000 more bytes are written, then looks at the whole file from its start.
        // The file must exist by then, so the mixer has to be open.
        const auto enough = std::filesystem::file_size(heard) + 20'000;
        while (std::filesystem::file_size(heard) < enough) std::this_thread::yield();
        return Files::Read(heard).find_first_not_of('\0') == std::string::npos;
    };

    MixerOutput mixer;
    mixer.SetSuspended(true);
    // The voice is accepted while suspended, so the silence below comes from the suspension and
    // not from a refused clip.
    ASSERT_NE(mixer.Play(music, 1, true), AudioOutput::kNoVoice);
    EXPECT_TRUE(isSilentForAWhile());
    mixer.SetSuspended(false);
    EXPECT_FALSE(isSilentForAWhile());
}

}  // namespace
}  // namespace fenwold
