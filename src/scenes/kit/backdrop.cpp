#include "scenes/kit/backdrop.h"

#include "engine/ui/canvas.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/panels.h"

namespace fenwold::kit {
namespace {

/// Canvases below 0 are drawn behind the world.
constexpr int kBehindWorld = -1;
// The colours that the pictures of the hills and the shore end in.
constexpr Color kNearestGrass = Color::Hex(0x368D6A);
constexpr Color kNearestWater = Color::Hex(0x93E0E6);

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

/// A picture from `top` down, which keeps its shape: copies fill a wide window, and `foot` the rest of a tall
/// one. Answers an area centred on its top edge.
Area PaintBand(const Area& window, const char* picture, float topShare, float topOffset, Color foot) {
    constexpr int kCopiesToEachSide = 2;
    constexpr float kSeamOverlap = 4;
    const Sprite art = Sprite::Load(picture);
    const Vec2 size = art.Size();

    const Area band = window.Overlay("Band");
    band.GetRect().anchorMax.y = topShare;
    band.GetRect().SetOffsetMax({0, topOffset});

    RectTransform& rest = band.Overlay("Foot").GetRect();
    // It starts below the window, or it would turn inside out where the picture reaches the bottom.
    rest.SetOffsetMin({0, -size.y - kReferenceSize.y});
    rest.SetOffsetMax({0, kSeamOverlap - size.y});
    Image& plain = AddImage(rest);
    plain.type = ImageType::Solid;
    plain.color = foot;

    for (int copy = -kCopiesToEachSide; copy <= kCopiesToEachSide; ++copy) {
        const Vec2 at{static_cast<float>(copy) * size.x, -size.y / 2};
        AddImage(band.From(kTop).Group("Copy", at, size + Vec2{kSeamOverlap, 0}).GetRect(), art);
    }
    return band.From(kTop);
}

}  // namespace

Ref<Image> PaintFen(const Area& window, const Fen& fen) {
    Image& sky = AddImage(window.Overlay("Sky").GetRect(), Sprite::Load("backdrop/sky"));
    if (fen.sunburstHeight) window.From({0.5f, *fen.sunburstHeight}).Rays({}, 1050, kWhite.WithAlpha(0.6f));

    // The sun and these willows stand beside the portrait column, for a wide window.
    window.From(kTop).Icon("backdrop/sun", {-1060, -250}, 400);
    for (const Cloud& cloud : kClouds) {
        const Area place = window.From(cloud.place).Group("Cloud");
        Drift(place.Icon(cloud.art, {}, cloud.width)->GetTransform(), cloud.drift, cloud.seconds);
    }
    const Area ridge = PaintBand(window, "backdrop/hills", fen.hillHeight, 0, kNearestGrass);
    ridge.Icon("backdrop/willow", {-1010, -60}, 300);
    ridge.Icon("backdrop/willow", {960, -70}, 320);
    return sky;
}

Area Backdrop(Transform& sceneRoot, const Fen& fen) {
    const Area window = SceneCanvas(sceneRoot, "Backdrop");
    window.GetRect().GetComponent<Canvas>()->sortingOrder = kBehindWorld;
    PaintFen(window, fen);
    return window;
}

void Shore(const Area& window) {
    // 120 deep at the reference height, and a quarter of any further height more.
    const Area bank = PaintBand(window, "backdrop/shore", 0.25f, 120 - kReferenceSize.y / 4, kNearestWater);
    Reeds(bank, {-515, -110}, 140, false);
    Reeds(bank, {520, -100}, 130, true);
}

void Reeds(const Area& area, Vec2 foot, float height, bool mirrored) {
    const Area clump = area.Group("Reeds", foot);
    clump.Icon("backdrop/reeds", {0, height / 2}, height)->GetTransform().localScale.x = mirrored ? -1 : 1;
    // Taller reeds swing more slowly, which also keeps neighbours out of step.
    Sway(clump.GetRect(), 2.5f, 2 + height / 150);
}

}  // namespace fenwold::kit
