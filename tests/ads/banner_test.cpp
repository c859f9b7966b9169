/*
 * Checks that the layout leaves room for the banner at the bottom of the screen. One test follows
 * two adapters through hiding, showing and resizing, another the cases where no banner comes. The
 * last one opens each panel of the catalogue at several screen sizes and looks for parts that
 * reach into the banner.
 */
#include "ads/banner/banner_height_adapter.h"
#include "ads/banner/banner_padding_adapter.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/text.h"
#include "scenes/panel_catalogue.h"
#include "support/ads_test.h"

namespace fenwold {
namespace {

class BannerTest : public AdsTest {
protected:
    // The wait lets the layout follow the new size before it is measured.
    void Resize(int width, int height) {
        Screen::SetNativeSize(width, height);
        Seconds(0.5);
    }

    /// The names of the panel's buttons and labels that reach below `pixels`.
    static std::vector<std::string> PartsBelow(const UIPanel& panel, float pixels) {
        std::vector<std::string> names;
        const Transform& root = panel.GetTransform();
        WalkShown(root, StateOf(root), [&](Component& part, const CanvasState& state) {
            // Only what must be read or tapped counts; a background may run under the banner.
            if (!dynamic_cast<Button*>(&part) && !dynamic_cast<Text*>(&part)) return;
            const Rect bounds = VisibleBounds(part.GetRectTransform(), state);
            // A part taller than half the screen may reach under the banner, as enough of it stays
            // free to tap.
            const bool isTapAnywhere = bounds.size.y > Screen::Size().y / 2;
            // Half a pixel is allowed for rounding: over a banner of 100 pixels, a part that
            // begins at 99.5 passes.
            if (bounds.size.y > 0 && bounds.min.y < pixels - 0.5f && !isTapAnywhere)
                names.push_back(part.GetSceneObject().name);
        });
        return names;
    }
};

TEST_F(BannerTest, AdaptersMakeRoomWhileTheBannerIsUpAndFollowTheWindow) {
    StartWithAds();
    RectTransform& padded = GUIManager::Instance()->rootRect->CreateRect().Stretch({0, 20});
    RectTransform& grown = padded.CreateRect().Place({}, {50, 100});
    int adaptations = 0;
    padded.Add<BannerPaddingAdapter>();
    grown.Add<BannerHeightAdapter>().onAdapted.Add({&grown, [&] { ++adaptations; }});
    // Room is measured on top of the starting values, so 150 units mean an offset of 170 and a
    // height of 250.
    const auto expectRoom = [&](float units, const char* when) {
        EXPECT_NEAR(padded.OffsetMin().y, 20 + units, 0.01) << when;
        EXPECT_NEAR(grown.Size().y, 100 + units, 0.01) << when;
    };

    expectRoom(150, "on a phone");
    AdManager::Instance()->HideBanner();
    expectRoom(0, "hidden");
    AdManager::Instance()->ShowBanner();
    expectRoom(150, "shown again");
    Resize(768, 1024);
    expectRoom(200, "on a tablet");
    // Hiding, showing and resizing make three. The first fit came before the listener was added.
    EXPECT_EQ(adaptations, 3);

    // Inactive adapters keep their old room through the resize and catch up when they are switched
    // on again.
    padded.SetActive(false);
    Resize(1600, 900);
    expectRoom(200, "switched off");
    padded.SetActive(true);
    expectRoom(150, "in a wide window");
}

TEST_F(BannerTest, NoRoomIsLeftForABannerThatNeverComes) {
    for (const char* services : {R"({"banner": "no_fill"})", R"({"remoteConfig": {"AdsEnabled": false}})"}) {
        StartWithAds(services);
        EXPECT_EQ(AdManager::Instance()->GetBannerHeight(), 0) << services;
    }
}

TEST_F(BannerTest, ItCoversNeitherTheBoxNorAnyButtonOrLabelOnAnyScreen) {
    constexpr Vec3 kBelowTheBox{0, -0.7f};
    StartWithAds();
    for (const auto& [width, height] :
         {std::pair{420, 980}, {540, 960}, {640, 960}, {768, 1024}, {1600, 900}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Resize(width, height);
        const float banner = AdManager::Instance()->GetBannerHeight();
        // Without a banner the checks below would prove next to nothing, so the test stops here.
        ASSERT_GT(banner, 0);
        EXPECT_GT(Camera::Main()->WorldToScreenPoint(kBelowTheBox).y, banner);

        for (const PanelTemplate& entry : PanelCatalogue()) {
            const Ref<UIPanel> panel = entry.prefab.Instantiate(*GUIManager::Instance()->rootRect);
            Frames();
            EXPECT_THAT(PartsBelow(*panel, banner), testing::IsEmpty()) << ToString(entry.id);
            // Removed at once, so the panels do not pile up under the root.
            panel->GetSceneObject().DestroyImmediate();
        }
    }
}

}  // namespace
}  // namespace fenwold
