/*
 * Maps the world to pixels and draws it through that mapping, to a given painter or into a picture
 * of its own. The target's height sets the scale, so a wider target shows more of the world at the
 * same size.
 */
#include "engine/render/camera.h"

#include "engine/core/screen.h"
#include "engine/render/impulse_source.h"
#include "engine/render/painter.h"
#include "engine/render/software_target.h"
#include "engine/render/virtual_camera.h"
#include "engine/render/world_drawing.h"

namespace fenwold {
namespace {

std::vector<Camera*> enabledCameras;

}  // namespace

Ref<Camera> Camera::Main() {
    // Searched from the back, so the main camera enabled last wins, and the earlier one returns
    // when it is disabled.
    const auto main = std::find_if(enabledCameras.rbegin(), enabledCameras.rend(),
                                   [](const Camera* camera) { return camera->isMain; });
    return main == enabledCameras.rend() ? nullptr : *main;
}

void Camera::OnEnable() {
    enabledCameras.push_back(this);
}
void Camera::OnDisable() {
    std::erase(enabledCameras, this);
}

float Camera::OrthographicSize() const {
    const Ref<VirtualCamera> lens = VirtualCamera::Live();
    return isMain && lens ? lens->OrthographicSize() : _orthographicSize;
}

Affine Camera::WorldToPixels(Vec2 targetSize) const {
    const float scale = targetSize.y / (2 * OrthographicSize());
    // A target of 400x800 and a size of 5 give 80 pixels a unit, with the camera's position at
    // (200, 400).
    return {{scale, 0}, {0, scale}, targetSize / 2 - GetTransform().Position().XY() * scale};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return {WorldToPixels(Screen::Size()).Inverse().Apply(screen.XY()), screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return {WorldToPixels(Screen::Size()).Apply(world.XY()), world.z};
}

Picture Camera::Render(int width, int height) const {
    SoftwareTarget target(width, height);
    target.Clear(background);
    Painter painter(target);
    Draw(painter);
    return std::move(target).ToPicture();
}

void Camera::Draw(Painter& painter) const {
    const Affine shake{.origin = isMain ? -ImpulseSource::ViewOffset() : Vec2{}};
    // The right-hand factor applies first, so the shake is in world units. It stays out of
    // `WorldToPixels`, which the screen conversions share.
    DrawWorld(painter, WorldToPixels(painter.Size()) * shake, cullingMask, lowestSortingOrder);
}

}  // namespace fenwold
