#include "game/ui/popup_no_internet.h"

namespace fenwold {
namespace {

constexpr float kShownSeconds = 3;

}  // namespace

void PopupNoInternet::Init() {
    Invoke({this, &UIPanel::Close}, kShownSeconds);
}

void PopupNoInternet::OnDisappear() {
    Panel::OnDisappear();
    // Closed by hand, it must leave no timer to cut its next showing short.
    CancelInvoke();
}

}  // namespace fenwold
