#include "game/box/gameplay_data_controller.h"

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
    GameplayData& stored = Database::data.value().gameplay;
    // Before the restore the empty box would wipe the stored one, and an ended game must stay ended.
    if (GameplayController::Instance()->IsInited() && stored.isPlaying) {
        stored.fruits.clear();
        for (const Ref<Fruit>& fruit : fruitManager->Fruits()) {
            const Transform& place = fruit->GetTransform();
            stored.fruits.emplace_back(fruit->Level(), place.Position(), place.Rotation());
        }
    }
    Database::SaveData();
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
