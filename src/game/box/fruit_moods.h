#pragma once

#include "engine/core/component.h"

namespace fenwold {

class WarningLine;

/// Chooses the faces: the fruits near the line fret, and all of them do while the game is lost.
class FruitMoods : public Component {
public:
    void Refresh();
    void SetLost(bool isLost);

    Ref<WarningLine> warningLine;

private:
    bool _isLost = false;
};

}  // namespace fenwold
