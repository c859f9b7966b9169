#pragma once

#include <string>

#include "engine/core/component.h"

namespace fenwold {

class Camera;

/// A developer's tool that saves what a camera sees. Its object lasts across scene loads.
class RenderTextureToPng : public Component {
public:
    struct Resolution {
        int x = 0;
        int y = 0;
    };

    Ref<Camera> currentCamera;
    /// In pixels.
    Resolution imageResolution;
    /// Without the extension.
    std::string saveName;
    /// A folder, created if need be.
    std::string savePath;

    /// Throws if the resolution is empty or the file cannot be written.
    void SaveToPng();

protected:
    void Awake() override;
};

}  // namespace fenwold
