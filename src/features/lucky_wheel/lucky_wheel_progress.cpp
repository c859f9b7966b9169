/*
 * Mirrors the saved spin count in a label, a slider and the milestone marks. Init sets them at
 * once, while UpdateProgress changes the label first and lets the marks follow when the slider
 * arrives.
 */
#include "features/lucky_wheel/lucky_wheel_progress.h"

#include <fmt/format.h>

#include "engine/tween/tweens.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "features/lucky_wheel/lucky_wheel_progress_reward.h"
#include "game/game_manager.h"

namespace fenwold {
namespace {

constexpr float kSlideSeconds = 0.5f;

}  // namespace

int LuckyWheelProgress::Progress() const {
    return Gm()->Data().user.luckyWheelProgress;
}

void LuckyWheelProgress::Init() {
    UpdateLabel();
    progressSlider->SetValue(static_cast<float>(Progress()));
    for (const auto& [spins, marker] : rewardMap) marker->SetClaimed(Progress() >= spins);
}

void LuckyWheelProgress::UpdateProgress() {
    UpdateLabel();
    // Starts from the slider's present value, so a slide begun during another goes on from where
    // the bar stands.
    Tweens::To(*progressSlider, progressSlider->Value(), static_cast<float>(Progress()), kSlideSeconds,
               [slider = progressSlider](float value) { slider->SetValue(value); })
        .OnComplete({this, &LuckyWheelProgress::OnSliderArrived});
}

void LuckyWheelProgress::UpdateLabel() {
    progressTxt->SetText(fmt::format("Progress: {}/{}", Progress(), progressSlider->MaxValue()));
}

void LuckyWheelProgress::OnSliderArrived() {
    for (const auto& [spins, marker] : rewardMap) {
        // Only an exact hit plays the claim. With milestones at 3 and 6, a count of 3 bumps the
        // first and unmarks the second; a new round at 1 unmarks both.
        if (spins == Progress()) {
            marker->Claim();
        } else {
            marker->SetClaimed(Progress() >= spins);
        }
    }
}

}  // namespace fenwold
