#pragma once

#include "game/data/game_data.h"
#include "studio/ui/ui_panel_type.h"
#include "support/engine_test.h"

namespace fenwold {

/// The whole game, with its shipped scenes, assets and local services. A test first says what the data folder
/// holds, if anything, and then starts it:
///
///     StoreSave(R"({"user": {"Level": 3, "money": 500}})");
///     StartUntil(UiPanelType::MainScreen);
///     Click("MainScreen/UpgradePet");
class GameTest : public EngineTest {
protected:
    /// The text of the save document; members left out take their defaults. A running game is quit first.
    void StoreSave(const std::string& text);
    /// The text of services.json. Without one the remote configuration switches ads off, so that none covers
    /// the game; "{}" gives the game as shipped. No ad is ever closed for the test.
    void StoreServices(const std::string& text);

    /// Starts a run on the data folder as it is, quitting the one before. No frame has passed on return.
    void Start();
    void StartUntil(UiPanelType panel);
    /// A returning player's home screen, with no popup over it.
    void StartAtHome();
    /// A returning player's new game, past the tutorial.
    void StartInGame();

    /// Runs frames until the panel is showing, at rest and not behind the loading screen or an ad. Throws if
    /// that takes longer than `seconds`.
    void Until(UiPanelType panel, double seconds = 30);
    static bool IsShowing(UiPanelType panel);
    /// Taps the middle of the object named after the slash, in the panel named before it. Throws if there is
    /// none.
    void Click(const std::string& panelAndButton);

    /// The document in memory.
    static GameData& Save();
    /// The text that a new run would find on disk.
    std::string StoredSave() const;
};

}  // namespace fenwold
