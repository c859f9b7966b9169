/*
 * Prepares a data folder, starts the whole game on it and brings it to a wanted panel. What the
 * Store methods write is read by the next run, so they come before Start. Until then steps frames
 * until the panel can be used, and Click turns the names of a panel and an object into a tap on
 * the screen.
 */
#include "support/game_test.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_time.h"
#include "engine/core/preferences.h"
#include "engine/core/rect_transform.h"
#include "engine/core/screen.h"
#include "game/data/database.h"
#include "game/loading/loading_manager.h"
#include "scenes/start_game.h"
#include "studio/ui/gui_manager.h"

namespace fenwold {

void GameTest::StoreSave(const std::string& text) {
    // Ending the running game first keeps anything it saves on its way out from replacing the new
    // text.
    Restart();
    Preferences::SetString(Database::dataKey, text);
    Preferences::Save();
}

void GameTest::StoreServices(const std::string& text) {
    Files::Replace(DataPath("services.json"), text);
}

void GameTest::Start() {
    // The file survives a restart, so services stored by the test are kept.
    if (!Files::Exists(DataPath("services.json")))
        StoreServices(R"({"remoteConfig": {"AdsEnabled": false}, "appOpen": "no_fill"})");
    Restart();
    StartGame();
}

void GameTest::StartUntil(UiPanelType panel) {
    Start();
    Until(panel);
}

void GameTest::StartAtHome() {
    // Today's daily reward has been claimed, or its popup would open.
    StoreSave(fmt::format(
        R"({{"user": {{"Level": 1, "showTut": false, "dailyRewardClaimedCount": 1, "lastDailyRewardClaimTime": "{}"}}}})",
        options.clock.value().ToIsoString()));
    StartUntil(UiPanelType::MainScreen);
}

void GameTest::StartInGame() {
    // The save says that a game is under way, so the play screen comes up without a click.
    StoreSave(R"({"user": {"Level": 1, "showTut": false}, "gameplay": {"isPlaying": true}})");
    StartUntil(UiPanelType::PlayScreen);
}

void GameTest::Until(UiPanelType panel, double seconds) {
    const auto isThere = [panel] {
        // IsShowing goes first because it is false for a panel not yet created, which keeps the
        // next call off a null panel.
        return IsShowing(panel) && GUIManager::Instance()->GetPanel(panel)->IsAtRest() &&
               !LoadingManager::IsLoading() && !Engine::IsSuspended();
    };
    // Simulated time is counted, not real time. The check precedes the first frame, so a panel
    // already at rest costs none.
    for (double waited = 0; !isThere(); waited += Time::kFixedStep) {
        if (waited > seconds) throw std::runtime_error(fmt::format("{} did not show", ToString(panel)));
        Frames();
    }
}

bool GameTest::IsShowing(UiPanelType panel) {
    const Ref<UIPanel> created = GUIManager::Instance()->GetPanel(panel);
    return created && created->IsShowing();
}

void GameTest::Click(const std::string& panelAndButton) {
    // Only the first slash splits: "MainScreen/UpgradePet" gives the panel MainScreen and the
    // object UpgradePet, and any later slash stays in the object's name.
    const std::size_t slash = panelAndButton.find('/');
    const std::optional<UiPanelType> id = ParseUiPanelType(panelAndButton.substr(0, slash));
    const Ref<UIPanel> panel = id ? GUIManager::Instance()->GetPanel(*id) : nullptr;
    const Ref<Transform> button =
        panel ? panel->GetTransform().Find(panelAndButton.substr(slash + 1)) : nullptr;
    // An unknown panel name, a panel not yet created, a missing object and an object without a
    // rectangle all end here.
    if (!button || !button->AsRect()) throw std::runtime_error("There is no button " + panelAndButton);
    const Vec3 pixel = button->TransformPoint(button->AsRect()->LocalRect().Center());
    // Pixels count from the bottom and Tap from the top, so the height is flipped: pixel 250 of
    // 1000 becomes a share of 0.75.
    Tap({pixel.x / Screen::Size().x, 1 - pixel.y / Screen::Size().y});
}

GameData& GameTest::Save() {
    return Database::data.value();
}

std::string GameTest::StoredSave() const {
    // The save is stored as a string inside the preferences document, so its fields need a second
    // parse. Without a stored save the result is empty.
    return nlohmann::json::parse(Files::Read(DataPath("prefs.json"))).value(Database::dataKey, "");
}

}  // namespace fenwold
