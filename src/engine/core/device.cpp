/*
 * Requests about the machine go through one file-wide record: Attach stores the host, the data
 * folder and an optional scripted clock there, and the other methods read or change it. Sound,
 * links and vibration are passed on to the host; with none attached, sound goes to a silent output
 * and the others do nothing. The identifier is loaded on first use, so the data folder must be set
 * by then.
 */
#include "engine/core/device.h"

#include <chrono>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/reset_after_run.h"
#include "engine/host/host.h"

namespace fenwold {
namespace {

struct State {
    Host* host = nullptr;
    std::string dataFolder;
    std::string identifier;
    std::optional<DateTime> scriptedStart;
    double scriptedSeconds = 0;
    bool networkReachable = true;
    bool hapticsEnabled = true;
    int targetFrameRate = 0;
} state;
const ResetAfterRun kReset(state);

// A failure to read or write is only logged, and the fresh identifier is returned although it was
// not stored.
std::string LoadOrCreateIdentifier(const std::string& path) {
    const std::string fresh = Random::NewGuid();
    try {
        const std::string stored = Files::Exists(path) ? Files::Read(path) : "";
        // An empty text passes this test, having no wrong character; the length check is what
        // turns it down.
        const bool wellFormed = stored.find_first_not_of("0123456789abcdef-") == std::string::npos;
        if (wellFormed && stored.size() == fresh.size()) return stored;
        Files::Replace(path, fresh);
    } catch (const std::exception& error) {
        Log::Warning("The device identifier will last for this run only: {}", error.what());
    }
    return fresh;
}

}  // namespace

void Device::Attach(Host* host, std::string dataFolder, std::optional<DateTime> scriptedClock) {
    state.host = host;
    state.dataFolder = std::move(dataFolder);
    if (scriptedClock) state.scriptedStart = scriptedClock->ToUniversalTime();
}

DateTime Device::UtcNow() {
    // A scripted clock moves only through MoveClock: a start of 12:00:00 with moves of 90 and -30
    // seconds reads 12:01:00.
    if (state.scriptedStart) return state.scriptedStart->AddSeconds(state.scriptedSeconds);
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(sinceEpoch.count());
}

void Device::MoveClock(double seconds) {
    state.scriptedSeconds += seconds;
}

bool Device::NetworkReachable() {
    return state.networkReachable;
}
void Device::SetNetworkReachable(bool reachable) {
    state.networkReachable = reachable;
}

std::string Device::AppVersion() {
    return FENWOLD_VERSION;
}

std::string Device::UniqueIdentifier() {
    if (state.identifier.empty()) state.identifier = LoadOrCreateIdentifier(DataPath("device_id"));
    return state.identifier;
}

std::string Device::DataPath(const std::string& fileName) {
    // With an empty folder the result would be a path at the root of the file system.
    if (state.dataFolder.empty()) throw std::logic_error("There is no data folder while no engine runs");
    return state.dataFolder + "/" + fileName;
}

AudioOutput& Device::Speakers() {
    return state.host ? state.host->Speakers() : AudioOutput::Silence();
}

void Device::OpenUrl(const std::string& url) {
    if (state.host) state.host->OpenUrl(url);
}

void Device::PlayHaptic(HapticPreset preset) {
    if (state.host && state.hapticsEnabled) state.host->Vibrate(preset);
}

bool Device::HapticsEnabled() {
    return state.hapticsEnabled;
}
void Device::SetHapticsEnabled(bool enabled) {
    state.hapticsEnabled = enabled;
}
int Device::TargetFrameRate() {
    return state.targetFrameRate;
}
void Device::SetTargetFrameRate(int framesPerSecond) {
    state.targetFrameRate = framesPerSecond;
}

}  // namespace fenwold
