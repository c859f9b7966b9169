#pragma once

#include "game/config/booster_config.h"
#include "studio/mv_behaviour.h"

namespace fenwold {

class Animator;
class Image;
class Text;

/// Shows one booster with its stock, or a video badge when there is none.
class BoosterButton : public MVBehaviour {
public:
    void UpdateVisual();
    /// Opens the booster's popup, or says why it has nothing to act on.
    void Use();
    /// One pulse.
    void Highlight();

    BoosterConfig config;
    Ref<Animator> animator;
    Ref<Image> icon;
    Ref<SceneObject> quantity;
    Ref<SceneObject> ads;
    Ref<Text> quantityText;
};

}  // namespace fenwold
