/*
 * Sizes the view at the start and again whenever the screen size changes, for example when the
 * device is turned.
 */
#include "game/combo/camera_controller.h"

#include "engine/core/screen.h"
#include "engine/render/impulse_source.h"
#include "engine/render/virtual_camera.h"

namespace fenwold {

void CameraController::Awake() {
    FitToScreen();
}

void CameraController::Update() {
    if (Screen::Size() != _fittedScreen) FitToScreen();
}

void CameraController::FitToScreen() {
    _fittedScreen = Screen::Size();
    const float aspect = _fittedScreen.x / _fittedScreen.y;
    // The orthographic size is half the view's height. Width 9 at aspect 0.5 needs 9 / (2 * 0.5) =
    // 9, and a smaller result gives way to the minimum.
    vCam->SetOrthographicSize(std::max(minOrthoSize, widthUnit / (2 * aspect)));
}

void CameraController::Shake(float intensity) {
    impulseSource->GenerateImpulse(intensity);
}

}  // namespace fenwold
