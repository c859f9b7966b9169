/*
 * Opens the consent panel with the game's name and icon, and on an answer notes it, runs the
 * caller's callback and closes.
 */
#include "ads/consent/popup_consent.h"

#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"

namespace fenwold {

void PopupConsent::Show(Action onConsentUpdated) {
    PopupConsent& panel = Open();
    panel._onConsentUpdated = std::move(onConsentUpdated);
    panel.OnAppear();
}

void PopupConsent::Init() {
    const MVGameSetting& setting = Gm()->gameSetting;
    title->SetText("Thanks for playing\n\"" + setting.gameName + "\"");
    gameIcon->sprite = setting.gameIcon;
}

void PopupConsent::OnConsentUpdate(bool /*agree*/) {
    Gm()->Data().user.isConsentUpdated = true;
    // Emptied before it runs, so a second answer cannot run the same callback again.
    std::exchange(_onConsentUpdated, nullptr)();
    Close();
}

}  // namespace fenwold
