#include "playtest/open_panel.h"

#include <functional>
#include <map>
#include <stdexcept>

#include "ads/consent/popup_consent.h"
#include "features/chest_room/popup_chest_room.h"
#include "features/leaderboard/popup_leaderboard.h"
#include "features/offline_reward/popup_offline_reward.h"
#include "game/data/database.h"
#include "game/loading/loading_manager.h"
#include "game/ui/popup_no_internet.h"
#include "game/ui/popup_rate.h"
#include "scenes/demo/demo_scene.h"
#include "studio/events/event_global_manager.h"
#include "studio/ui/gui_manager.h"

namespace fenwold::playtest {
namespace {

void OpenDemo() {
    // The screen of the scene being left would otherwise stay over the demo.
    const Ref<GUIManager> gui = GUIManager::Instance();
    const auto hideScreen = [gui] {
        if (const Ref<UIPanel> screen = gui->GetCurrentScreen()) {
            screen->Close();
            screen->Hide();
        }
    };
    // Nothing but the way home leaves a game, and it ends the game: the box is gone with its scene.
    if (LoadingManager::Instance()->LoadScene(kDemoScene, {gui, hideScreen}, true))
        Database::data->gameplay.OnEndGame();
}

// Nothing in the game collects a key, and the key bar shows itself only when one is.
void OpenKeyBar() {
    EventGlobalManager::Instance()->OnCollectKey.Dispatch({});
}

}  // namespace

bool OpenPanel(const std::string& name, int number) {
    if (name == "PopupChestRoom") return PopupChestRoom::Show();

    static const std::map<std::string, std::function<void(int)>> kOpeners = {
        {"Demo", [](int) { OpenDemo(); }},
        {"PopupConsent", [](int) { PopupConsent::Show(nullptr); }},
        {"KeyStatus", [](int) { OpenKeyBar(); }},
        {"PopupLeaderboard", PopupLeaderboard::Show},
        {"PopupOfflineReward", [](int) { PopupOfflineReward::Show(); }},
        {"PopupNoInternet", [](int) { PopupNoInternet::Show(); }},
        {"PopupRate", [](int) { PopupRate::Show(); }},
    };
    const auto opener = kOpeners.find(name);
    if (opener == kOpeners.end())
        throw std::runtime_error(name + " is not one of the panels that no screen opens");
    opener->second(number);
    return true;
}

}  // namespace fenwold::playtest
