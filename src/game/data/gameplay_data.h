#pragma once

#include <vector>

#include "engine/core/math.h"

namespace fenwold {

struct FruitData {
    FruitData(int fruitLevel, Vec3 position, Quaternion rotation);

    Vec3 GetPos() const { return {posX, posY, posZ}; }
    Quaternion GetRot() const { return {rotX, rotY, rotZ, rotW}; }

    int level;
    float posX, posY, posZ;
    float rotX, rotY, rotZ, rotW;
};

/// The unfinished normal game.
struct GameplayData {
    /// Leaves the fruits: ending the last game has cleared them.
    void OnStartNewGame();
    /// Leaves the score.
    void OnEndGame();

    bool isPlaying = false;
    int score = 0;
    bool isNewHighScore = false;
    std::vector<FruitData> fruits;
};

}  // namespace fenwold
