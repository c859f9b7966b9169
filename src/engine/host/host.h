#pragma once

#include <string>

#include "engine/audio/audio_output.h"
#include "engine/core/device.h"

namespace fenwold {

/// What the engine asks of the platform. This base is the host with no window, which tests and tools run on.
/// The other direction needs no interface: a host calls `Engine::Frame` and reports to `Input`, `Screen` and
/// `Device`.
class Host {
public:
    virtual ~Host() = default;

    /// The drawing step of a frame.
    virtual void Present() {}
    virtual void OpenUrl(const std::string& /*url*/) {}
    virtual void Vibrate(HapticPreset /*preset*/) {}
    virtual AudioOutput& Speakers() { return AudioOutput::Silence(); }
};

}  // namespace fenwold
