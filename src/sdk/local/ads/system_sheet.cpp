/*
 * Tracks the sheet that is up and keeps the engine suspended from OnEnable until Close.
 */
#include "sdk/local/ads/system_sheet.h"

#include "engine/core/scheduler.h"
#include "engine/engine.h"

namespace fenwold::sdk {
namespace {

Ref<SystemSheet> showing;

}  // namespace

Ref<SystemSheet> SystemSheet::Showing() {
    return showing;
}

void SystemSheet::OnEnable() {
    showing = this;
    Engine::SetSuspended(true);
}

void SystemSheet::Close() {
    Engine::SetSuspended(false);
    // Posted before the object is destroyed, because onClosed is destroyed with it.
    Scheduler::Post(onClosed);
    GetSceneObject().DestroyImmediate();
}

}  // namespace fenwold::sdk
