/*
 * Names the sound effects that code can ask for.
 */
#pragma once

namespace fenwold {

enum class TypeSound {
    // Shot ignores it. At -1 it leaves 0 to Button, and the rest count up from there.
    None = -1,
    Button,
    OpenPopup,
    ClosePopup,
    LevelUp,
    FruitMerge,
    FruitDisappear,
    GameOver,
    ChallengeWin,
    ChallengeLose,
    Claim,
    Place,
    ComboFinish1,
    ComboFinish2,
    ComboFinish3,
    Charge,
};

}  // namespace fenwold
