#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "studio/mv_behaviour.h"

namespace fenwold {

class Camera;
class CanvasGroup;

/// The key bar. It stays out of sight until `OnCollectKey` is raised, and then the new key flies into it.
class KeyStatus : public MVBehaviour {
public:
    Ref<CanvasGroup> canvasGroup;
    /// Each rests at the anchored position (0, 0).
    std::vector<Ref<RectTransform>> keys;

    void CollectKey(Vec3 worldPos);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FlyIn(RectTransform& key, Vec3 worldPos);

    Ref<Camera> _mainCamera;
    /// Ends by fading the bar out.
    Tween _flight;
};

}  // namespace fenwold
