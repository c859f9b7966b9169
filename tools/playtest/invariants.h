#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/data/booster_type.h"

namespace fenwold {
struct GameData;
}

namespace fenwold::playtest {

/// What a stored normal game must hold together: a score and the box that it was scored with.
struct PlayMoment {
    explicit PlayMoment(const GameData& data, std::vector<int> fruitLevels);

    int score;
    bool isNewHighScore;
    int highScore;
    /// Sorted, since fruits move about and change places in the list without any play.
    std::vector<int> levels;

    auto operator<=>(const PlayMoment&) const = default;
};

/// What must hold whatever a player does, from the moment this is made. A broken rule throws, saying which.
class Invariants {
public:
    Invariants();

    /// After every frame.
    void Check();
    /// When the game has started again on the data that it left. What belongs to the last run alone starts
    /// afresh; the coins, the stocks and the stored game go on.
    void Restarted();

private:
    void CheckPurse() const;
    void CheckPanels();
    void CheckInput();
    void NoteLiveMoment();
    void CheckStore();

    /// The coins that the game's own ledger of earnings and spendings does not account for.
    double _openingBalance;
    // A damaged save may start below zero, but nothing may sink further.
    int _leastMoney;
    std::map<BoosterType, int> _leastStock;
    /// Each moment of the normal game that was live at the end of a frame, and the one stored at the start.
    /// It outlives a restart, which is where a stored moment comes back.
    std::set<PlayMoment> _liveMoments;
    std::string _storedText;

    int _framesSinceLoad;
    int _framesLoading = 0;
    int _framesStopped = 0;
    int _framesLocked = 0;
};

}  // namespace fenwold::playtest
