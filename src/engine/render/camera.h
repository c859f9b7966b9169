#pragma once

#include "engine/core/component.h"
#include "engine/render/picture.h"

namespace fenwold {

class Painter;

/// An upright orthographic view of the world, centred on its object.
class Camera : public Component {
public:
    /// The enabled camera that draws to the screen, if there is one.
    static Ref<Camera> Main();

    /// False for a camera that only renders pictures.
    bool isMain = true;
    Color background = Color::Hex(0x000000);
    LayerMask cullingMask = LayerMask::All();
    /// What is sorted below this lies behind the background and the backdrop canvases, and so is not seen.
    int lowestSortingOrder = INT32_MIN;

    /// Half the height of the view, in world units. The main camera has that of the live `VirtualCamera`.
    float OrthographicSize() const;
    void SetOrthographicSize(float size) { _orthographicSize = size; }

    // Screen points are pixels from the bottom left. A shake moves neither.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;

    /// The background and the world, with no interface. It needs no window.
    Picture Render(int width, int height) const;
    /// The world alone, over what the painter already holds.
    void Draw(Painter& painter) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Affine WorldToPixels(Vec2 targetSize) const;

    float _orthographicSize = 5;
};

}  // namespace fenwold
