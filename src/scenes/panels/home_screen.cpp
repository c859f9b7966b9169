#include "scenes/panels/home_screen.h"

#include "features/pet/pet_care_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/title.h"
#include "scenes/pet/pet_care.h"
#include "scenes/rewards/reward_buttons.h"

namespace fenwold {
namespace {

// Shares of the screen, so that a tall one spreads them out.
constexpr Vec2 kTitlePlace{0.5f, 0.775f};
constexpr Vec2 kRewardsPlace{0.5f, 0.52f};
constexpr Vec2 kPondPlace{0.5f, 0.345f};

/// Answers an area centred on the lily pad.
kit::Area AddPond(const kit::Area& screen) {
    const kit::Area pond = screen.From(kPondPlace).Group("Pond", {}, {960, 380});
    kit::Reeds(pond, {-360, 70}, 300, false);
    kit::Reeds(pond, {370, 60}, 260, true);
    pond.Icon("backdrop/pond", {}, {960, 380});
    pond.Icon("backdrop/lily_pad", {}, {560, 180});
    return pond;
}

}  // namespace

Ref<MainScreen> BuildMainScreen(Transform& layer) {
    auto [panel, screen] = kit::Screen<MainScreen>(layer);
    kit::Title(screen.From(kTitlePlace), {});
    const kit::Area pond = AddPond(screen);
    panel->petCare = BuildPetCare(pond, screen.From(kit::kBottom).Group("PetCare", {0, 335}));

    BuildRewardButtons(screen.From(kRewardsPlace));
    screen.From(kit::kTopLeft).CoinCounter({200, -100});
    screen.From(kit::kTopRight)
        .IconButton("ShowSetting", "icons/gear", {-102, -100}, kit::kBlue)
        .OnClick(panel, &MainScreen::ShowSetting);

    const kit::Area ways = screen.From(kit::kBottom).Row({0, 135}, 40);
    ways.Button("StartChallenge", "Challenge", {}, kit::kBlue, {420, 190})
        .OnClick(panel, &MainScreen::StartChallenge);
    const kit::Area start = ways.Group("Start", {}, {540, 190});
    start.Button("StartGame", "Start", {}, kit::kGreen, {540, 190})
        .WithIcon("icons/play")
        .OnClick(panel, &MainScreen::StartGame);
    kit::Pulse(start.GetRect(), 1.035f, 1.8f);
    return panel;
}

}  // namespace fenwold
