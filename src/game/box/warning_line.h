#pragma once

#include "engine/core/component.h"
#include "studio/events/event_channel.h"

namespace fenwold {

class Fruit;
class FruitManager;

/// Tells how full the box is, by the centres of the fruits that are not falling.
class WarningLine : public Component {
public:
    /// The box is full with more than this many fruits above the lose height.
    static constexpr int kFruitsAllowedAbove = 3;

    /// Hides the line and raises nothing.
    void Init();
    /// Shows or hides the line, and raises one of the two events, at every call.
    void CheckWarning();
    bool CheckLose() const;
    Transform& Line() const { return *warningLine; }

    /// Whether this fruit is enough for a warning.
    bool IsNearLine(const Fruit& fruit) const;

    Ref<FruitManager> fruitManager;
    /// The drawn line, whose height the offsets count from.
    Ref<Transform> warningLine;
    float warningOffset = 0;
    float loseOffset = 0;
    EventRef<VoidEvent> onStartWarning;
    EventRef<VoidEvent> onStopWarning;

private:
    bool RestsAbove(const Fruit& fruit, float offset) const;
};

}  // namespace fenwold
