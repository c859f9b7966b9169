/*
 * Sends a happy player to the review flow and thanks an unhappy one; both answers end in Close.
 */
#include "game/ui/popup_rate.h"

#include "game/game_manager.h"
#include "game/ui/popup_notification.h"
#include "services/in_app_review_manager.h"
#include "studio/constants.h"

namespace fenwold {
namespace {

constexpr float kThanksSeconds = 3;

}  // namespace

void PopupRate::Init() {
    // Requested as the popup opens, ahead of the launch in GoodRate.
    InAppReviewManager::Instance()->Request();
}

void PopupRate::GoodRate() {
    Gm()->SaveData();
    InAppReviewManager::Instance()->LaunchReviewFlow();
    Close();
}

void PopupRate::BadRate() {
    PopupNotification::Show(GameConst::FeedbackThanks, kThanksSeconds);
    Close();
}

void PopupRate::Close() {
    Panel::Close();
    Gm()->Data().user.rated = true;
}

}  // namespace fenwold
