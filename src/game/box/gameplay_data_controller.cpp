/*
 * Decides which state of the box goes into the save. A pause, a loss of focus and the quit call
 * `SaveData`, while the hook on the database covers the other writes; both take the live box
 * through `StoreBox` unless a shake is running. During one, the hook puts in the moment that
 * `KeepMomentBeforeShake` took, so that call must come before the shake moves a fruit.
 */
#include "game/box/gameplay_data_controller.h"

#include "game/booster/booster_controller.h"
#include "game/box/fruit.h"
#include "game/box/fruit_manager.h"
#include "game/box/gameplay_controller.h"
#include "game/data/database.h"
#include "game/game_manager.h"

namespace fenwold {

void GameplayDataController::OnEnable() {
    Database::beforeWrite = {this, &GameplayDataController::PutGameInto};
}

void GameplayDataController::OnDisable() {
    // Clears the hook only while it is still this object's own, so one that another object has set
    // since stays in place.
    if (Database::beforeWrite == Delegate<void(GameData&)>{this, &GameplayDataController::PutGameInto})
        Database::beforeWrite = nullptr;
}

void GameplayDataController::Start() {
    _gm = GameManager::Instance();
}

bool GameplayDataController::IsShaking() {
    return BoosterController::HasInstance() && BoosterController::Instance()->IsShaking();
}

void GameplayDataController::SaveData() {
    if (!IsShaking()) StoreBox(Database::data.value().gameplay);
    Database::SaveData();
}

void GameplayDataController::StoreBox(GameplayData& stored) const {
    // Before the restore the empty box would wipe the stored one, and an ended game must stay ended.
    if (!GameplayController::Instance()->IsInited() || !stored.isPlaying) return;
    // The list is rebuilt from the box, and without this each store would add every fruit again.
    stored.fruits.clear();
    for (const Ref<Fruit>& fruit : fruitManager->Fruits()) {
        const Transform& place = fruit->GetTransform();
        stored.fruits.emplace_back(fruit->Level(), place.Position(), place.Rotation());
    }
}

void GameplayDataController::KeepMomentBeforeShake() {
    const GameData& data = Database::data.value();
    _beforeShake = {data.gameplay, data.user.highScore};
    // The copied fruits date from the last store, so they are brought up to the present here,
    // beside the score that was copied with them.
    StoreBox(_beforeShake.game);
}

void GameplayDataController::PutGameInto(GameData& stored) const {
    if (!IsShaking()) return StoreBox(stored.gameplay);
    // A game left during the shake has ended, and stays ended.
    if (!stored.gameplay.isPlaying) return;
    // Replaces the whole game and not just its fruits, so that points scored during the shake go
    // back together with the box.
    stored.gameplay = _beforeShake.game;
    stored.user.highScore = _beforeShake.highScore;
}

void GameplayDataController::OnApplicationPause(bool paused) {
    if (paused) SaveData();
}

void GameplayDataController::OnApplicationFocus(bool focused) {
    if (!focused) SaveData();
}

void GameplayDataController::OnApplicationQuit() {
    SaveData();
}

}  // namespace fenwold
