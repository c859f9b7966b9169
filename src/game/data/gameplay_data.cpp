/*
 * Flattens a fruit's position and rotation into plain numbers for the save, and resets the stored
 * game's state where a game starts and ends.
 */
#include "game/data/gameplay_data.h"

namespace fenwold {

FruitData::FruitData(int fruitLevel, Vec3 position, Quaternion rotation)
    : level(fruitLevel),
      posX(position.x),
      posY(position.y),
      posZ(position.z),
      rotX(rotation.x),
      rotY(rotation.y),
      rotZ(rotation.z),
      rotW(rotation.w) {}

void GameplayData::OnStartNewGame() {
    score = 0;
    isPlaying = true;
    isNewHighScore = false;
}

void GameplayData::OnEndGame() {
    isPlaying = false;
    fruits.clear();
}

}  // namespace fenwold
