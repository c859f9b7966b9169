/*
 * Shows a booster with its stock, or the ads mark once none is left, and opens the popup for using
 * it.
 */
#include "game/booster/booster_button.h"

#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/booster/booster_controller.h"
#include "game/booster/popup_use_booster.h"
#include "game/game_manager.h"
#include "game/ui/popup_notification.h"
#include "studio/constants.h"

namespace fenwold {
namespace {

constexpr float kNoticeSeconds = 3;

}  // namespace

void BoosterButton::UpdateVisual() {
    const int stock = Gm()->Data().user.boosterQuantityMap[config.type];
    icon->sprite = config.icon;
    quantity->SetActive(stock > 0);
    ads->SetActive(stock <= 0);
    quantityText->SetText(std::to_string(stock));
}

void BoosterButton::Use() {
    std::string message;
    // Without a controller there is nobody to object, and the popup opens. Otherwise a refusal
    // fills in the message that is shown instead. An empty stock is not checked here.
    if (BoosterController::HasInstance() &&
        !BoosterController::Instance()->CanUseBooster(config.type, message)) {
        PopupNotification::Show(message, kNoticeSeconds);
        return;
    }
    PopupUseBooster::Show(config);
}

void BoosterButton::Highlight() {
    // Clears a request still pending, so that repeated calls leave a single one.
    animator->ResetTrigger(AnimatorParam::Highlight);
    animator->SetTrigger(AnimatorParam::Highlight);
}

}  // namespace fenwold
