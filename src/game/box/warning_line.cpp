/*
 * Compares the centres of the fruits with the height of the drawn line plus an offset, so moving
 * the line moves both limits. One fruit is enough for a warning, which is shown and announced
 * here. A loss takes more, and `CheckLose` only reports it to its caller.
 */
#include "game/box/warning_line.h"

#include "game/box/fruit.h"
#include "game/box/fruit_manager.h"

namespace fenwold {

void WarningLine::Init() {
    warningLine->SetActive(false);
}

void WarningLine::CheckWarning() {
    const bool warns = std::ranges::any_of(fruitManager->Fruits(),
                                           [this](const Ref<Fruit>& fruit) { return IsNearLine(*fruit); });
    warningLine->SetActive(warns);
    (warns ? onStartWarning : onStopWarning)->RaiseEvent();
}

bool WarningLine::CheckLose() const {
    const auto isOverLine = [this](const Ref<Fruit>& fruit) { return RestsAbove(*fruit, loseOffset); };
    // Three fruits above the height are still allowed, and the fourth loses.
    return std::ranges::count_if(fruitManager->Fruits(), isOverLine) > kFruitsAllowedAbove;
}

bool WarningLine::IsNearLine(const Fruit& fruit) const {
    return RestsAbove(fruit, warningOffset);
}

bool WarningLine::RestsAbove(const Fruit& fruit, float offset) const {
    return !fruit.IsFalling() && fruit.GetTransform().Position().y > warningLine->Position().y + offset;
}

}  // namespace fenwold
