#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/engine.h"
#include "engine/host/host.h"

namespace fenwold {

/// A host that remembers what it was asked to do.
struct RecordingHost : Host, AudioOutput {
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void Vibrate(HapticPreset preset) override { vibrations.push_back(preset); }
    AudioOutput& Speakers() override { return *this; }
    Voice Play(const AudioClip& clip, float /*volume*/, bool /*loop*/) override {
        playedClips.push_back(clip.Name());
        return static_cast<Voice>(playedClips.size());
    }
    void SetSuspended(bool suspended) override { isSoundHeld = suspended; }

    bool isSoundHeld = false;
    std::vector<std::string> openedUrls;
    std::vector<HapticPreset> vibrations;
    /// Asset names. An effect at no volume is not played.
    std::vector<std::string> playedClips;
};

/// A real engine with an empty scene, a data folder of its own, a fixed seed and a scripted clock. The test
/// fails if an error is logged that it does not take with `TakeErrors`.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Quits, if the engine is running, and starts it again with `options` on the same data folder.
    void Restart();
    void Quit() { engine.reset(); }

    void Frames(int count = 1);
    void Seconds(double seconds);
    /// `place` is a share of the screen from its top left. One frame each; a tap takes two.
    void Press(Vec2 place);
    void Move(Vec2 place);
    void Release();
    void Tap(Vec2 place);

    std::string DataPath(const std::string& fileName) const { return folder.Path() + "/" + fileName; }
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    /// A component on a new object of the scene.
    template <class T>
    static Ref<T> Create() {
        return Scene::Root().CreateChild().Add<T>();
    }

    TemporaryFolder folder;
    RecordingHost host;
    EngineOptions options;
    std::vector<std::string> logLines;
    std::optional<Engine> engine;

private:
    std::vector<std::string> _errors;
    Vec2 _pointer;
};

}  // namespace fenwold
