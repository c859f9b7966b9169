/*
 * Builds the home screen's three reward buttons. Each feature component is added to a placed group
 * first, and `Dress` then gives it the visible button, the badge and the tag. The tag's label
 * comes back to the caller, which writes a fixed word on it or keeps it as the feature's timer.
 */
#include "scenes/rewards/reward_buttons.h"

#include "features/daily_reward/daily_reward_button.h"
#include "features/lucky_wheel/lucky_wheel_button.h"
#include "features/online_gift/online_reward_button.h"
#include "scenes/kit/kit.h"

namespace fenwold {
namespace {

constexpr float kButtonSize = 150;

/// Answers the label on the tag under the button.
Ref<Text> Dress(RewardButton& feature, const std::string& name, const std::string& art,
                std::string labelName) {
    const kit::Area place(feature.GetRectTransform());
    const kit::ButtonArea button = place.IconButton("OpenPopup." + name, art, {}, kit::kAmber, kButtonSize)
                                       .OnClick(&feature, &RewardButton::OpenPopup);
    button.icon->GetRectTransform().SetSize({124, 124});

    // `Badge` answers its text, so the parent is taken to get the whole badge. Switching `notif`
    // then affects the mark and its background together.
    feature.notif = button.Badge("", "!")->GetTransform().Parent();
    kit::Pulse(feature.notif->GetTransform(), 1.15f, 1.1f);
    return button.From(kit::kBottom)
        .Plate(kit::kPlate, {0, -14}, {176, 62})
        .Label(std::move(labelName), {0, 4}, kit::Plain(36), 146);
}

}  // namespace

void BuildRewardButtons(const kit::Area& area) {
    auto& daily = area.Group("DailyRewardButton", {-428, 115}).Add<DailyRewardButton>();
    // The daily button has no timer, so its tag gets its text once, here.
    Dress(daily, "DailyReward", "rewards/calendar", "")->SetText("Daily");

    auto& wheel = area.Group("LuckyWheelButton", {-428, -115}).Add<LuckyWheelButton>();
    wheel.timer = Dress(wheel, "LuckyWheel", "rewards/wheel_icon", "timer.LuckyWheel");

    auto& gift = area.Group("OnlineRewardButton", {428, 115}).Add<OnlineRewardButton>();
    gift.timer = Dress(gift, "OnlineReward", "rewards/gift", "timer.OnlineReward");
}

}  // namespace fenwold
