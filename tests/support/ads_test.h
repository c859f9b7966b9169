#pragma once

#include "engine/core/screen.h"
#include "engine/ui/button.h"
#include "sdk/local/ads/system_sheet.h"
#include "support/game_test.h"

namespace fenwold {

/// The whole game with ads on.
class AdsTest : public GameTest {
protected:
    /// A game in play, with the first app-open ad closed and every format loaded.
    void StartWithAds(const std::string& services = "{}") {
        StoreServices(services);
        StoreSave(R"({"user": {"Level": 1, "showTut": false}, "gameplay": {"isPlaying": true}})");
        Start();
        Seconds(1);
        if (IsSheetUp()) CloseSheet();
        Until(UiPanelType::PlayScreen);
        Seconds(1);
    }

    /// A full-screen ad or the consent form.
    static bool IsSheetUp() { return static_cast<bool>(sdk::SystemSheet::Showing()); }

    /// Taps its button, and lets the game hear of it.
    void CloseSheet() {
        const Vec3 pixel = sdk::SystemSheet::Showing()->closeButton->GetTransform().Position();
        Tap({pixel.x / Screen::Size().x, 1 - pixel.y / Screen::Size().y});
        Frames();
    }
};

}  // namespace fenwold
