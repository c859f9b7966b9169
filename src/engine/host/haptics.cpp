/*
 * Turns each preset into a rumble of fixed strength and length. The constructor settles on a
 * device or on none, and in the latter case Play does nothing.
 */
#include "engine/host/haptics.h"

namespace fenwold {
namespace {

struct Rumble {
    float strength;
    Uint32 milliseconds;
};

Rumble RumbleOf(HapticPreset preset) {
    if (preset == HapticPreset::LightImpact) return {0.3f, 40};
    if (preset == HapticPreset::MediumImpact) return {0.6f, 80};
    return {1, 40};
}

}  // namespace

Haptics::Haptics() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    for (int index = 0; index < SDL_NumHaptics() && !_device; ++index) {
        _device.reset(SDL_HapticOpen(index));
        // Letting go of a device that cannot rumble also keeps the loop looking.
        if (_device && SDL_HapticRumbleInit(_device.get()) != 0) _device.reset();
    }
}

void Haptics::Play(HapticPreset preset) {
    const Rumble rumble = RumbleOf(preset);
    if (_device) SDL_HapticRumblePlay(_device.get(), rumble.strength, rumble.milliseconds);
}

}  // namespace fenwold
