/*
 * Renders the camera at the given size and writes the picture as a PNG, with the size checked
 * first so that a bad one creates no folder.
 */
#include "studio/components/render_texture_to_png.h"

#include <stdexcept>

#include "engine/core/files.h"
#include "engine/render/camera.h"

namespace fenwold {

void RenderTextureToPng::SaveToPng() {
    if (imageResolution.x <= 0 || imageResolution.y <= 0) {
        throw std::invalid_argument("A picture needs a width and a height");
    }
    const Picture picture = currentCamera->Render(imageResolution.x, imageResolution.y);
    Files::CreateFolder(savePath);
    picture.SavePng(savePath + "/" + saveName + ".png");
}

void RenderTextureToPng::Awake() {
    GetSceneObject().KeepAcrossLoads();
}

}  // namespace fenwold
