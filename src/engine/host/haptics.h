#pragma once

#include "engine/core/device.h"
#include "engine/render/sdl_handles.h"

namespace fenwold {

/// The machine's first device that can rumble, if it has one.
class Haptics {
public:
    Haptics();

    void Play(HapticPreset preset);

private:
    SdlHandle<SDL_Haptic> _device;
};

}  // namespace fenwold
