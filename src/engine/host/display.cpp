#include "engine/host/display.h"

#include <stdexcept>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/host/gpu_display.h"
#include "engine/host/software_display.h"

namespace fenwold {
namespace {

/// Without a card, OpenGL is itself emulated, which starts later and takes several times the memory and the
/// processor time of drawing in software. SDL_RENDER_DRIVER in the environment settles the matter either way.
bool ShouldUseGraphicsCard() {
    if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER))
        return SDL_strcasecmp(driver, "software") != 0;
    return Files::Exists("/dev/dri") || Files::Exists("/dev/nvidiactl") || Files::Exists("/dev/dxg");
}

}  // namespace

std::unique_ptr<Display> Display::Open(SDL_Window& window) {
    if (ShouldUseGraphicsCard()) {
        try {
            return std::make_unique<GpuDisplay>(window);
        } catch (const std::runtime_error& error) {
            Log::Warning("Drawing in software, as the graphics card cannot be used: {}", error.what());
        }
    }
    return std::make_unique<SoftwareDisplay>(window);
}

}  // namespace fenwold
