/*
 * Works out the coins once, in Init, and pays them on the way out by GoHome or Replay. Both ways
 * ask IsLoading first, then try the ad, ask for the next scene, pay and close.
 */
#include "game/ui/popup_game_over.h"

#include "ads/ad_manager.h"
#include "ads/ad_placement.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "game/loading/loading_manager.h"
#include "services/in_app_review_manager.h"
#include "studio/utils/formats.h"

namespace fenwold {
namespace {

constexpr int kPointsPerCoin = 10;
constexpr int kHighScoreBonus = 500;
/// A new high score pays the bonus only above this.
constexpr int kBonusScore = 1000;

}  // namespace

void PopupGameOver::Show(const Picture& box) {
    PopupGameOver& popup = Open();
    popup.image->picture = box;
    popup.OnAppear();
}

void PopupGameOver::Init() {
    const GameData& data = Gm()->Data();
    const GameplayData& game = data.gameplay;
    // The division drops the remainder: a new high score of 1234 pays 123 + 500 = 623 coins, and
    // one of exactly 1000 pays 100, with no bonus.
    _reward = game.score / kPointsPerCoin;
    if (game.isNewHighScore && game.score > kBonusScore) _reward += kHighScoreBonus;

    scoreText->SetText(Utils::ToFormatString(game.score));
    highScoreText->SetText(Utils::ToFormatString(data.user.highScore));
    rewardText->SetText(Utils::ToFormatString(_reward));
    newHighScore->SetActive(game.isNewHighScore);
    scoreTitle->SetActive(!game.isNewHighScore);

    const Ref<InAppReviewManager> review = InAppReviewManager::Instance();
    if (review->CanShowRate()) review->LaunchReviewFlow();
}

void PopupGameOver::GoHome() {
    // Must come before the pay: a second tap during the load would otherwise claim the coins
    // again.
    if (LoadingManager::IsLoading()) return;
    ShowEndLevelInter();
    Gm()->LoadHome();
    ClaimReward();
    Close();
}

void PopupGameOver::Replay() {
    if (LoadingManager::IsLoading()) return;
    ShowEndLevelInter();
    // The reward was fixed in Init, so whatever this does to the game's data cannot change the
    // pay.
    Gm()->Data().gameplay.OnEndGame();
    Gm()->LoadGameplay(true);
    ClaimReward();
    Close();
}

void PopupGameOver::ClaimReward() {
    Gm()->AddMoney(_reward, "GameplayReward");
}

void PopupGameOver::ShowEndLevelInter() {
    AdManager::Instance()->TryShowInterstitialAd(AdPlacement::kEndLevel, true);
}

}  // namespace fenwold
