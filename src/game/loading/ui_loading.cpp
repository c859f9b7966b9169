/*
 * Moves the bar with one tween, which each call to Progress starts afresh.
 */
#include "game/loading/ui_loading.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace fenwold {

void UILoading::Progress(float p, float speed) {
    // A load calls this every frame: without the kill, old tweens would go on moving the bar too.
    Tweens::Kill(*this);
    const auto show = [this](float value) { progressBar->SetValue(value); };
    // From 0.5 to 1 at speed 2 takes 0.25 seconds.
    Tweens::To(*this, progressBar->Value(), p, speed, show).SetSpeedBased().SetEase(Ease::Linear);
}

void UILoading::Write(const std::string& text) {
    loadingLb->SetText(text);
}

void UILoading::ChangeLoadingBackground(const Sprite& picture) {
    loadingBg->sprite = picture;
}

}  // namespace fenwold
