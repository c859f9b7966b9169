#include "scenes/kit/kit.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "studio/ui/gui_manager.h"
#include "support/game_test.h"

namespace fenwold {
namespace {

using KitTest = GameTest;

/// As a template does it: nothing wakes until all is built.
kit::Built<UIPanel, kit::DialogArea> NewDialog(Vec2 size) {
    std::optional<kit::Built<UIPanel, kit::DialogArea>> built;
    Transform& layer = GUIManager::Instance()->layerPopup->GetTransform();
    Lifecycle::Build([&] { built = kit::Dialog<UIPanel>(layer, "Title", size); });
    return *built;
}

TEST_F(KitTest, LargestDialogStaysOnScreenAndAboveTheBanner) {
    StoreServices(R"({"appOpen": "no_fill"})");
    StartAtHome();
    auto [panel, dialog] = NewDialog(kit::kLargestDialog);
    dialog.CloseButton();

    for (const auto& [width, height] : {std::pair{420, 980}, {540, 960}, {768, 1024}}) {
        Screen::SetNativeSize(width, height);
        Seconds(0.5);
        const float bannerHeight = Screen::Size().x * 50 / 360 / panel->root->ScaleFactor();
        const Vec2 canvas = panel->GetRectTransform().Size();
        const Rect free{{-canvas.x / 2, bannerHeight - canvas.y / 2}, {canvas.x, canvas.y - bannerHeight}};

        for (const Ref<Image>& image : dialog.GetRect().GetComponentsInChildren<Image>()) {
            const RectTransform& part = image->GetRectTransform();
            for (const Vec2 corner : {part.LocalRect().min, part.LocalRect().Max()}) {
                const Vec2 point =
                    panel->GetTransform().InverseTransformPoint(part.TransformPoint(corner)).XY();
                EXPECT_TRUE(free.Contains(point)) << part.name << " at " << width << "x" << height;
            }
        }
    }
}

TEST_F(KitTest, SmallButtonTakesTapsOverTheLeastTouchSizeAndDips) {
    StartAtHome();
    auto [panel, dialog] = NewDialog({600, 600});
    const kit::ButtonArea small = dialog.IconButton("Small", "icons/gear", {}, kit::kGreen, 60);
    Frames();
    const auto pointAt = [&](float x) { return small.GetRect().TransformPoint({x, 0}).XY(); };
    EXPECT_EQ(EventSystem::ButtonAt(pointAt(53)).Get(), small.button.Get());
    EXPECT_FALSE(EventSystem::ButtonAt(pointAt(57)));

    Press({0.5f, 1 - pointAt(0).y / Screen::Size().y});
    Seconds(0.2);
    EXPECT_LT(small.GetRect().localScale.y, 0.95f);
    Release();
    Seconds(0.3);
    EXPECT_FLOAT_EQ(small.GetRect().localScale.y, 1);
}

}  // namespace
}  // namespace fenwold
