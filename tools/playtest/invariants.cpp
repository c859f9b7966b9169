#include "playtest/invariants.h"

#include <fmt/ranges.h>

#include "engine/core/game_time.h"
#include "engine/core/preferences.h"
#include "engine/engine.h"
#include "game/box/fruit.h"
#include "game/box/fruit_manager.h"
#include "game/box/gameplay_controller.h"
#include "game/data/database.h"
#include "game/data/save_text.h"
#include "game/loading/loading_manager.h"
#include "playtest/screen_reader.h"
#include "scenes/box/box_layout.h"
#include "studio/ui/gui_manager.h"
#include "studio/utils/game_helper.h"

namespace fenwold::playtest {
namespace {

constexpr int kFramesPerSecond = 60;
/// The countdown before an ad, the longest stop there is, takes four seconds.
constexpr int kLongestStopFrames = 5 * kFramesPerSecond;
constexpr int kLongestLockFrames = 5 * kFramesPerSecond;
/// A load may sit out that countdown, and then six seconds for an app-open ad.
constexpr int kLongestLoadFrames = 12 * kFramesPerSecond;
/// No game can end this soon after its scene has loaded, not even a restored full box.
constexpr int kTooEarlyToEndFrames = 3 * kFramesPerSecond / 2;
/// Looking at every panel and button costs many frames' worth, so it is done only this often.
constexpr int kFramesBetweenLooks = 15;
/// The floats of the ledger count single coins only up to here.
constexpr double kLargestExactTotal = 1 << 24;

void Require(bool holds, std::string_view rule) {
    if (!holds) throw std::runtime_error(fmt::format("Broken: {}", rule));
}

const UserData& User() {
    return Database::data.value().user;
}
double Earned() {
    return Preferences::GetFloat("Total_Currency_Earn_Money");
}
double Spent() {
    return Preferences::GetFloat("Total_Currency_Spend_Money");
}

void CheckFruits() {
    if (!FruitManager::HasInstance()) return;
    // A shake carries the box, and so the fruits, this far from their places.
    constexpr float kSway = 0.8f;
    constexpr Rect kInside{{-box::kWidth / 2 - kSway, -kSway}, {box::kWidth + 2 * kSway, INFINITY}};
    for (const Ref<Fruit>& fruit : FruitManager::Instance()->Fruits()) {
        const Vec2 center = fruit->GetTransform().Position().XY();
        if (!kInside.Contains(center))
            Require(false, fmt::format("a fruit left the box, at {}, {}", center.x, center.y));
    }
}

std::optional<GameData> ReadStore(const std::string& text) {
    try {
        return ReadSaveText(text);
    } catch (const std::runtime_error&) {
        return {};
    }
}

PlayMoment StoredMoment(const GameData& stored) {
    std::vector<int> levels;
    for (const FruitData& fruit : stored.gameplay.fruits) levels.push_back(fruit.level);
    return PlayMoment(stored, std::move(levels));
}

bool EndsAGame(UiPanelType id) {
    using enum UiPanelType;
    return id == PopupContinue || id == PopupGameOver || id == PopupChallengeWin || id == PopupChallengeLose;
}

bool MayShowIn(const std::string& scene, UiPanelType id) {
    using enum UiPanelType;
    if (id == PlayScreen || id == PopupTutorial || id == PopupContinue || id == PopupGameOver)
        return scene == "Gameplay";
    if (id == ChallengePlayScreen || id == PopupChallengeInit || EndsAGame(id)) return scene == "Challenge";
    return id != PopupUseBooster || scene == "Gameplay" || scene == "Challenge";
}

}  // namespace

PlayMoment::PlayMoment(const GameData& data, std::vector<int> fruitLevels)
    : score(data.gameplay.score),
      isNewHighScore(data.gameplay.isNewHighScore),
      highScore(data.user.highScore),
      levels(std::move(fruitLevels)) {
    std::ranges::sort(levels);
}

Invariants::Invariants()
    : _openingBalance(User().money - Earned() + Spent()),
      _leastMoney(std::min(User().money, 0)),
      _storedText(Preferences::GetString(Database::dataKey)),
      _framesSinceLoad(kTooEarlyToEndFrames) {
    for (const auto& [type, stock] : User().boosterQuantityMap) _leastStock[type] = std::min(stock, 0);
    // Whatever it holds was stored before anyone watched.
    const std::optional<GameData> stored = ReadStore(_storedText);
    if (stored && stored->gameplay.isPlaying) _liveMoments.insert(StoredMoment(*stored));
    // And so is what a save would store now: the game on the screen, or the one kept through a shake that
    // began before anyone watched.
    GameData now = *Database::data;
    if (Database::beforeWrite) Database::beforeWrite(now);
    if (now.gameplay.isPlaying) _liveMoments.insert(StoredMoment(now));
}

void Invariants::Check() {
    CheckFruits();
    // The end of a frame is a moment of play, so a store of any of them is sound.
    NoteLiveMoment();
    CheckStore();
    if (Engine::IsSuspended()) return;

    const bool loading = LoadingManager::IsLoading();
    _framesLoading = loading ? _framesLoading + 1 : 0;
    _framesSinceLoad = loading ? 0 : _framesSinceLoad + 1;
    _framesStopped = Time::TimeScale() == 0 ? _framesStopped + 1 : 0;
    Require(_framesLoading <= kLongestLoadFrames, "a load does not end");
    Require(_framesStopped <= kLongestStopFrames, "time stays stopped");

    // A lock is watched on every frame, or two with a short gap between them would pass for one.
    if (_framesLocked == 0 && Time::FrameCount() % kFramesBetweenLooks != 0) return;
    CheckPurse();
    if (loading) {
        _framesLocked = 0;
        return;
    }
    CheckPanels();
    CheckInput();
}

void Invariants::Restarted() {
    _framesLoading = 0;
    _framesStopped = 0;
    _framesLocked = 0;
}

void Invariants::CheckPurse() const {
    Require(User().money >= _leastMoney, "the coins are negative");
    for (const auto& [type, stock] : User().boosterQuantityMap)
        Require(stock >= 0 || (_leastStock.contains(type) && stock >= _leastStock.at(type)),
                "a stock is negative");

    const bool exact =
        std::max({std::abs(Earned()), std::abs(Spent()), std::abs(_openingBalance)}) < kLargestExactTotal;
    Require(!exact || User().money == _openingBalance + Earned() - Spent(),
            "the coins are not what was earned less what was spent");
}

void Invariants::CheckPanels() {
    int screens = 0;
    for (const Ref<UIPanel>& panel : Scene::FindAll<UIPanel>()) {
        if (!panel->IsShowing()) continue;
        const UiPanelType id = panel->GetId();
        screens += GameHelper::GetPanelType(ToString(id)) == PanelType::Screen;
        const bool leftOver =
            !MayShowIn(Scene::Name(), id) || (EndsAGame(id) && _framesSinceLoad < kTooEarlyToEndFrames);
        if (leftOver) Require(false, fmt::format("{} belongs to a game that was left", ToString(id)));
    }
    Require(screens <= 1, "two screens are showing");
}

void Invariants::NoteLiveMoment() {
    // Until the stored box is restored the live one is empty, whatever the score.
    const bool restored = GameplayController::HasInstance() && GameplayController::Instance()->IsInited();
    if (Scene::Name() != "Gameplay" || !restored || !Database::data->gameplay.isPlaying) return;
    std::vector<int> levels;
    // The fruit in the claw is not in the box, and is never stored.
    for (const Ref<Fruit>& fruit : FruitManager::Instance()->Fruits()) levels.push_back(fruit->Level());
    _liveMoments.emplace(*Database::data, std::move(levels));
}

// A store written between two frames, as at a pause, is seen after the next one, or else after the restart
// that reads it.
void Invariants::CheckStore() {
    std::string text = Preferences::GetString(Database::dataKey);
    if (text == _storedText) return;
    _storedText = std::move(text);
    const std::optional<GameData> stored = ReadStore(_storedText);
    Require(stored.has_value(), "the store holds no game that can be read");
    if (!stored->gameplay.isPlaying) return;
    const PlayMoment moment = StoredMoment(*stored);
    if (!_liveMoments.contains(moment)) {
        Require(false,
                fmt::format("the stored box and score come from two moments of play: {} points, best {}, "
                            "with fruits {}",
                            moment.score, moment.highScore, moment.levels));
    }
}

void Invariants::CheckInput() {
    // The tutorial has no button: it takes a tap anywhere.
    const bool takesInput = IsPanelReady(UiPanelType::PopupTutorial) || !ReachableButtons().empty();
    _framesLocked = takesInput || Time::TimeScale() == 0 ? 0 : _framesLocked + 1;
    Require(_framesLocked <= kLongestLockFrames, "input stays locked");
}

}  // namespace fenwold::playtest
