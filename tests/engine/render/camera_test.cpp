/*
 * Checks what a camera shows and how screen points map to the world, using coloured squares and
 * single pixels of the rendered picture. The tests change sorting, layers, lens, shake or
 * visibility, then render again. The last test counts SVG rasterisations instead, to show that
 * warming a sprite did its work beforehand.
 */
#include "engine/render/camera.h"

#include "engine/render/frame.h"
#include "engine/render/impulse_source.h"
#include "engine/render/render_test.h"
#include "engine/render/software_target.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_warmer.h"
#include "engine/render/virtual_camera.h"

namespace fenwold {
namespace {

class CameraTest : public RenderTest {
protected:
    SpriteRenderer& AddSquare(Transform& parent, Color color, int order) {
        SpriteRenderer& renderer = parent.CreateChild().Add<SpriteRenderer>(square, order);
        renderer.color = color;
        return renderer;
    }
    // Renders afresh on each call, so changes to the scene show without running a frame.
    Color Centre() const { return camera->Render(100, 100).Pixel(50, 50); }

    Ref<Camera> camera = Create<Camera>();
    Sprite square = Square();
};

TEST_F(CameraTest, GroupsSortAsOneAndHiddenThingsAreSkipped) {
    SortingGroup& group = *Create<SortingGroup>();
    // The orders 50 and 40 count only within the group. Outside, the group's own order decides, so
    // at first the squares of order 1 cover it.
    AddSquare(group.GetTransform(), kGreen, 50);
    AddSquare(group.GetTransform(), kWhite, 40);
    SpriteRenderer& red = AddSquare(Scene::Root(), kRed, 1);
    SpriteRenderer& blue = AddSquare(Scene::Root(), kBlue, 1);
    // Red and blue share an order, and the one added later is drawn on top.
    EXPECT_THAT(Centre(), LooksLike(kBlue));

    blue.GetSceneObject().layer = Layers::IndexOf("Hidden");
    camera->cullingMask = LayerMask::Of(Layers::kDefault);
    EXPECT_THAT(Centre(), LooksLike(kRed));
    group.sortingOrder = 2;
    EXPECT_THAT(Centre(), LooksLike(kGreen));
    group.SetActive(false);
    red.SetEnabled(false);
    EXPECT_THAT(Centre(), LooksLike(camera->background));
}

TEST_F(CameraTest, PointsAgreeWithThePictureThroughTheLiveLens) {
    Create<Camera>()->isMain = false;
    ASSERT_EQ(Camera::Main(), camera);
    camera->GetTransform().SetPosition({1, 2});
    Create<VirtualCamera>()->SetOrthographicSize(9.6f);
    AddSquare(Scene::Root(), kRed, 0).GetTransform().SetPosition({3, 8});

    // Half the height is 9.6 units, so 960 pixels show 19.2 units at 50 pixels each. The point
    // lies (2, 6) from the camera, which is (100, 300) from the middle at (270, 480).
    EXPECT_LT((camera->WorldToScreenPoint({3, 8}) - Vec3{370, 780}).Length(), 0.01f);
    EXPECT_LT((camera->ScreenToWorldPoint({370, 780}) - Vec3{3, 8}).Length(), 0.01f);
    // Screen points count upwards from the bottom, picture rows downwards from the top.
    EXPECT_THAT(TakeScreenshot().Pixel(370, 960 - 780), LooksLike(kRed));
}

TEST_F(CameraTest, AShakeShowsButDoesNotMoveTheAim) {
    AddSquare(Scene::Root(), kRed, 0);
    const Vec3 aim = camera->ScreenToWorldPoint({100, 100});
    Create<ImpulseSource>()->GenerateImpulse(3);
    Frames();
    EXPECT_THAT(Centre(), LooksLike(camera->background));
    // The picture has moved, but the same screen point must still give exactly the same place, or
    // a shake would spoil the player's aim.
    EXPECT_EQ(camera->ScreenToWorldPoint({100, 100}), aim);
    Seconds(0.5);
    EXPECT_EQ(ImpulseSource::ViewOffset(), Vec2{});
}

TEST_F(CameraTest, AWarmedSpriteIsReadyWhenFirstShown) {
    SpriteRenderer& hidden = AddSquare(Scene::Root(), kRed, 0);
    hidden.SetActive(false);
    Create<SpriteWarmer>()->AddSpritesOf(hidden.GetTransform());
    SoftwareTarget window(540, 960, true);
    // The warming happens while this frame is drawn, with the sprite still hidden.
    DrawFrame(window);

    // Read after the warming frame, so work done when the sprite first shows would raise the
    // count.
    const auto before = RenderCounters::svgRasterisations;
    hidden.SetActive(true);
    EXPECT_THAT(TakeScreenshot().Pixel(270, 480), LooksLike(kRed));
    EXPECT_EQ(RenderCounters::svgRasterisations, before);
}

}  // namespace
}  // namespace fenwold
