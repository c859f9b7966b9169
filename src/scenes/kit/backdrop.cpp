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

/// The picture keeps its shape: copies fill a wide window, and plain grass the foot of a tall one.
void PaintHills(const Area& window, float height) {
    constexpr int kCopiesToEachSide = 2;
    constexpr float kSeamOverlap = 4;
    constexpr Color kNearestGrass = Color::Hex(0x368D6A);
    const Sprite art = Sprite::Load("backdrop/hills");
    const Vec2 size = art.Size();

    const Area land = window.Overlay("Hills");
    land.GetRect().anchorMax.y = height;

    RectTransform& foot = land.Overlay("Grass").GetRect();
    // It starts below the window, or it would turn inside out where the picture reaches the bottom.
    foot.anchorMin.y = -1;
    foot.SetOffsetMax({0, kSeamOverlap - size.y});
    Image& grass = AddImage(foot);
    grass.type = ImageType::Solid;
    grass.color = kNearestGrass;

    for (int copy = -kCopiesToEachSide; copy <= kCopiesToEachSide; ++copy) {
        const Vec2 at{static_cast<float>(copy) * size.x, -size.y / 2};
        AddImage(land.From(kTop).Group("Hill", at, size + Vec2{kSeamOverlap, 0}).GetRect(), art);
    }
}

}  // namespace

Ref<Image> PaintFen(const Area& window, float hillHeight) {
    Image& sky = AddImage(window.Overlay("Sky").GetRect(), Sprite::Load("backdrop/sky"));

    for (const Cloud& cloud : kClouds) {
        const Area place = window.From(cloud.place).Group("Cloud");
        Drift(place.Icon(cloud.art, {}, cloud.width)->GetTransform(), cloud.drift, cloud.seconds);
    }

    PaintHills(window, hillHeight);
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
