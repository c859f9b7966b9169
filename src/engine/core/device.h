#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"

namespace fenwold {

class AudioOutput;
class Host;

enum class HapticPreset { LightImpact, MediumImpact, RigidImpact };

/// What the game knows of the machine it runs on, and what it can ask of it.
class Device {
public:
    static DateTime UtcNow();
    static bool NetworkReachable();
    static std::string AppVersion();
    /// Random, and the same for as long as the data folder lasts.
    static std::string UniqueIdentifier();
    /// A file of the player's data folder.
    static std::string DataPath(const std::string& fileName);

    static AudioOutput& Speakers();
    static void OpenUrl(const std::string& url);
    static void PlayHaptic(HapticPreset preset);
    static bool HapticsEnabled();
    static void SetHapticsEnabled(bool enabled);
    /// 0 until the game asks for one.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // For the host, or whoever stands in for it.
    static void SetNetworkReachable(bool reachable);
    /// Moves a scripted wall clock, forward or back. The real one is left alone.
    static void MoveClock(double seconds);

private:
    friend class Engine;
    static void Attach(Host* host, std::string dataFolder, std::optional<DateTime> scriptedClock);
};

}  // namespace fenwold
