#pragma once

#include <cstdint>
#include <map>

#include "game/data/booster_type.h"

namespace fenwold::playtest {

/// What must hold whatever a player does, from the moment this is made. A broken rule throws, saying which.
class Invariants {
public:
    Invariants();

    /// After every frame.
    void Check();

private:
    void CheckPurse() const;
    void CheckPanels();
    void CheckInput();

    /// The coins that the game's own ledger of earnings and spendings does not account for.
    double _openingBalance;
    // A damaged save may start below zero, but nothing may sink further.
    int _leastMoney;
    std::map<BoosterType, int> _leastStock;

    int _framesSinceLoad;
    int _framesLoading = 0;
    int _framesStopped = 0;
    int _framesLocked = 0;
};

}  // namespace fenwold::playtest
