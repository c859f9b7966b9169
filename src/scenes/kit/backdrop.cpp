#include "scenes/kit/backdrop.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/panels.h"

namespace fenwold::kit {
namespace {

/// Canvases below 0 are drawn behind the world.
constexpr int kBehindWorld = -1;

struct Cloud {
    const char* art;
    /// As a share of the window.
    Vec2 place;
    float width;
    float drift;
    float seconds;
};

constexpr Cloud kClouds[] = {
    {"backdrop/cloud_1", {0.10f, 0.80f}, 320, 90, 37},
    {"backdrop/cloud_2", {0.92f, 0.72f}, 280, -110, 43},
    {"backdrop/cloud_3", {0.70f, 0.87f}, 190, 80, 29},
};

}  // namespace

Ref<Image> PaintFen(const Area& window, float hillHeight) {
    Image& sky = AddImage(window.Overlay("Sky").GetRect(), Sprite::Load("backdrop/sky"));

    for (const Cloud& cloud : kClouds) {
        const Area place = window.From(cloud.place).Group("Cloud");
        Drift(place.Icon(cloud.art, {}, cloud.width)->GetTransform(), cloud.drift, cloud.seconds);
    }

    RectTransform& hills = window.Overlay("Hills").GetRect();
    hills.anchorMax.y = hillHeight;
    AddImage(hills, Sprite::Load("backdrop/hills"));
    return sky;
}

Area Backdrop(Transform& sceneRoot, float hillHeight) {
    const Area window(sceneRoot.CreateRect("Backdrop"));
    window.Add<Canvas>().sortingOrder = kBehindWorld;
    window.Add<CanvasScaler>().referenceResolution = kReferenceSize;
    PaintFen(window, hillHeight);
    return window;
}

void Reeds(const Area& area, Vec2 foot, float height, bool mirrored) {
    const Area clump = area.Group("Reeds", foot);
    clump.Icon("backdrop/reeds", {0, height / 2}, height)->GetTransform().localScale.x = mirrored ? -1 : 1;
    // Taller reeds swing more slowly, which also keeps neighbours out of step.
    Sway(clump.GetRect(), 2.5f, 2 + height / 150);
}

}  // namespace fenwold::kit
