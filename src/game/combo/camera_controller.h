#pragma once

#include "studio/mv_behaviour.h"

namespace fenwold {

class ImpulseSource;
class VirtualCamera;

/// Keeps the whole box in view on a screen of any shape, and shakes that view.
class CameraController : public MVBehaviour {
public:
    void FitToScreen();
    void Shake(float intensity);

    Ref<VirtualCamera> vCam;
    Ref<ImpulseSource> impulseSource;
    /// The width that must fit on the screen, in world units.
    float widthUnit = 0;
    float minOrthoSize = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    Vec2 _fittedScreen;
};

}  // namespace fenwold
