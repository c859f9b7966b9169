// The game manager's scene loads, and what it does once each scene is there.

#include "ads/ad_manager.h"
#include "features/challenge/challenge_controller.h"
#include "features/challenge/challenge_play_screen.h"
#include "features/challenge/popup_challenge_init.h"
#include "game/box/gameplay_controller.h"
#include "game/game_manager.h"
#include "game/loading/loading_manager.h"
#include "game/ui/main_screen.h"
#include "game/ui/play_screen.h"
#include "services/analytic_manager.h"

namespace fenwold {
namespace {

// LoadHome relies on the result: false has to mean that no load began, or it would end a game that
// is still going on.
bool Load(SceneIndex scene, Action afterLoad) {
    return LoadingManager::Instance()->LoadScene(scene, std::move(afterLoad), false);
}

}  // namespace

void GameManager::LoadFirstScene() {
    const Action loadAds(this, [] { AdManager::Instance()->LoadInterReward(); });
    // Level counts the normal games started, so 0 means a new player, who goes straight into a
    // first game. After that an unfinished game is resumed, and the home screen comes up only when
    // there is none.
    if (Data().user.Level() == 0) {
        LoadGameplay(true, loadAds);
    } else if (Data().gameplay.isPlaying) {
        LoadGameplay(false, loadAds);
    } else {
        LoadHome(loadAds);
    }
}

void GameManager::LoadHome(Action onLoaded) {
    const auto afterLoad = [onLoaded] {
        MainScreen::Show();
        onLoaded();
    };
    // The stored game ends as soon as the load is accepted, not when the scene arrives. If the
    // load is refused, the game and its fruits are kept.
    if (Load(SceneIndex::Home, {this, afterLoad})) Data().gameplay.OnEndGame();
}

void GameManager::LoadGameplay(bool isNewGame, Action onLoaded) {
    const auto afterLoad = [this, isNewGame, onLoaded] {
        OnGameplayLoaded(isNewGame);
        onLoaded();
    };
    Load(SceneIndex::Gameplay, {this, afterLoad});
}

void GameManager::OnGameplayLoaded(bool isNewGame) {
    PlayScreen::Show();
    GameplayController::Instance()->Init();
    AdManager::Instance()->VerifyInterCooldownOnGameStart();
    // A resumed game stops here, so its score stays and it is not counted as another level.
    if (!isNewGame) return;

    UserData& user = Data().user;
    Data().gameplay.OnStartNewGame();
    // The screen was filled while the save still held the last game's score.
    PlayScreen::Instance()->UpdateScore();
    // Raised before the start is logged, so a player's first game goes from 0 to 1 and is logged
    // as level 1.
    user.SetLevel(SaturatingAdd(user.Level(), 1));
    AnalyticManager::LogLevelStart(user.Level(), GameMode::Normal);
}

void GameManager::LoadChallenge(const ChallengeLevelConfig& levelConfig) {
    // Tested up front because the open challenge screen is closed before the load is asked for; a
    // load refused after that would leave the player without it.
    if (LoadingManager::IsLoading()) return;
    if (ChallengePlayScreen::Instance()) ChallengePlayScreen::Instance()->Close();
    // The configuration is captured by reference and used only once the scene is there, so it must
    // outlive this call.
    Load(SceneIndex::Challenge, {this, [this, &levelConfig] { OnChallengeLoaded(levelConfig); }});
}

void GameManager::OnChallengeLoaded(const ChallengeLevelConfig& levelConfig) {
    ChallengePlayScreen::Show(levelConfig);
    PopupChallengeInit::Show();
    ChallengeController::Instance()->Init();
    AdManager::Instance()->VerifyInterCooldownOnGameStart();
    AnalyticManager::LogLevelStart(Data().user.challengeLevel, GameMode::Challenge);
}

}  // namespace fenwold
