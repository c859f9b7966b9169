/*
 * Keeps the enabled cameras in the order of enabling, so that disabling the last one brings back
 * the one before.
 */
#include "engine/render/virtual_camera.h"

namespace fenwold {
namespace {

std::vector<VirtualCamera*> enabledLenses;

}  // namespace

Ref<VirtualCamera> VirtualCamera::Live() {
    return enabledLenses.empty() ? nullptr : enabledLenses.back();
}

void VirtualCamera::OnEnable() {
    enabledLenses.push_back(this);
}
void VirtualCamera::OnDisable() {
    std::erase(enabledLenses, this);
}

}  // namespace fenwold
