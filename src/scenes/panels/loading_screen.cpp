/*
 * Builds the loading screen: the fen and shore behind, then the title, the hopping fruits, the
 * progress bar and its label. The UILoading sits on an outer holder, and all that is seen is in a
 * window inside it, which starts hidden.
 */
#include "scenes/panels/loading_screen.h"

#include "engine/ui/canvas.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/title.h"

namespace fenwold {
namespace {

// Shared by the rays and the title, so that the rays stay centred behind the sign.
constexpr float kTitleHeight = 0.68f;

void AddHoppingFruits(const kit::Area& area, Vec2 at) {
    const kit::Area row = area.Row(at, 6);
    float seconds = 0.7f;
    for (const char* fruit : {"02_raspberry", "03_lime", "04_plum", "05_lemon", "06_pomegranate"}) {
        // The row places the groups and the bobbing moves only the icons in them, so the two don't
        // interfere.
        const auto icon =
            row.Group("Fruit", {}, {140, 140}).Icon(std::string("fruits/icons/") + fruit, {}, 140);
        kit::Bob(icon->GetTransform(), 36, seconds);
        // Periods run 0.70, 0.77, 0.84, 0.91 and 0.98, so the fruits start together and drift out
        // of step.
        seconds += 0.07f;
    }
}

}  // namespace

Ref<UILoading> BuildLoadingScreen(Transform& layer) {
    RectTransform& holder = layer.CreateRect("LoadingScreen").Stretch();
    auto& loading = holder.Add<UILoading>();

    const kit::Area window = kit::Area(holder).Overlay("Loading");
    loading.root = window.Add<Canvas>();
    loading.loadingBg = kit::PaintFen(window, {.sunburstHeight = kTitleHeight});
    loading.loadingBg->raycastTarget = true;
    kit::Shore(window);
    kit::Title(window.From({0.5f, kTitleHeight}), {});

    const kit::Area foot = window.From({0.5f, 0.24f});
    AddHoppingFruits(foot, {0, 115});
    loading.progressBar = foot.ProgressBar({}, {760, 72});
    loading.loadingLb = foot.Label("loadingLb", {0, -100}, kit::Outlined(56, kit::kGreen.edge), 760);
    loading.loadingLb->SetText("Loading...");

    // Hides the window but not the holder, so the UILoading's own object stays active.
    window.GetRect().SetActive(false);
    return loading;
}

}  // namespace fenwold
