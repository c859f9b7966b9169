#pragma once

#include "engine/core/component.h"

namespace fenwold {

class Image;

/// For a build that opens on a logo: shows it for a while, fades to black and opens the first scene.
class LogoSceneController : public Component {
public:
    /// Covers the screen.
    Ref<Image> fade;

protected:
    void Start() override;
};

}  // namespace fenwold
