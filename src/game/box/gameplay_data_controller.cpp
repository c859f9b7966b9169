#include "game/box/gameplay_data_controller.h"

#include "game/booster/booster_controller.h"
#include "game/box/fruit.h"
#include "game/box/fruit_manager.h"
#include "game/box/gameplay_controller.h"
#include "game/data/database.h"
#include "game/game_manager.h"

namespace fenwold {

void GameplayDataController::Start() {
    _gm = GameManager::Instance();
}

void GameplayDataController::SaveData() {
    // Fruits that a shake has in the air would be restored as lying above the line, and end the game.
    if (!BoosterController::HasInstance() || !BoosterController::Instance()->IsShaking()) StoreBox();
    Database::SaveData();
}

void GameplayDataController::StoreBox() {
    GameplayData& stored = Database::data.value().gameplay;
    // Before the restore the empty box would wipe the stored one, and an ended game must stay ended.
    if (!GameplayController::Instance()->IsInited() || !stored.isPlaying) return;
    stored.fruits.clear();
    for (const Ref<Fruit>& fruit : fruitManager->Fruits()) {
        const Transform& place = fruit->GetTransform();
        stored.fruits.emplace_back(fruit->Level(), place.Position(), place.Rotation());
    }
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
