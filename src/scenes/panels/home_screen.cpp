#include "scenes/panels/home_screen.h"

#include "features/pet/pet_care_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/title.h"
#include "scenes/pet/pet_care.h"
#include "scenes/rewards/reward_buttons.h"

namespace fenwold {
namespace {

// Shares of the screen, so that a tall one spreads them out.
constexpr Vec2 kTitlePlace{0.5f, 0.8f};
// High enough that the lower buttons' tags stay off the pond's rim on a low screen with the banner.
constexpr Vec2 kRewardsPlace{0.5f, 0.56f};
constexpr Vec2 kPondPlace{0.5f, 0.36f};
constexpr Vec2 kUpgradePlace{0.5f, 0.19f};
constexpr Vec2 kWaysPlace{0.5f, 0.076f};

/// The title and the pond give way on a low screen, so that the tallest pet's leap stays under the sign.
kit::Area Scenery(const kit::Area& screen, Vec2 place) {
    return screen.From(place).Elastic({}, 1900, 0.9f, 1.1f);
}

/// Answers an area centred on the lily pad.
kit::Area AddPond(const kit::Area& screen) {
    const kit::Area pond = Scenery(screen, kPondPlace);
    kit::Reeds(pond, {375, 60}, 250, true);
    pond.Icon("backdrop/pond", {}, {960, 380});
    pond.Icon("backdrop/lily_pad", {}, {560, 180});
    return pond;
}

}  // namespace

Ref<MainScreen> BuildMainScreen(Transform& layer) {
    auto [panel, window] = kit::Screen<MainScreen>(layer);
    const kit::Area screen = kit::SafeColumn(window.GetRect());
    kit::Title(Scenery(screen, kTitlePlace), {});
    const kit::Area pond = AddPond(screen);
    panel->petCare = BuildPetCare(pond, screen.From(kUpgradePlace));

    BuildRewardButtons(screen.From(kRewardsPlace));
    // Wider than most counters, so that a long number stays large, and still clear of the key bar.
    screen.From(kit::kTopLeft).CoinCounter({220, -100}, 360);
    screen.From(kit::kTopRight)
        .IconButton("ShowSetting", "icons/gear", {-102, -100}, kit::kBlue)
        .OnClick(panel, &MainScreen::ShowSetting);

    const kit::Area ways = screen.From(kWaysPlace).Row({}, 36);
    ways.Button("StartChallenge", "Challenge", {}, kit::kBlue, {420, 180})
        .OnClick(panel, &MainScreen::StartChallenge);
    constexpr Vec2 kStartSize{520, 180};
    ways.Throbbing({}, kStartSize)
        .Button("StartGame", "Start", {}, kit::kGreen, kStartSize)
        .WithIcon("icons/play")
        .OnClick(panel, &MainScreen::StartGame);
    return panel;
}

}  // namespace fenwold
