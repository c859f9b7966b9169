/*
 * Gives each fruit in the box a fretting or an idle face, from its place near the line and the
 * lost flag.
 */
#include "game/box/fruit_moods.h"

#include "game/box/fruit.h"
#include "game/box/fruit_anim.h"
#include "game/box/fruit_manager.h"
#include "game/box/warning_line.h"

namespace fenwold {

void FruitMoods::Refresh() {
    for (const Ref<Fruit>& fruit : warningLine->fruitManager->Fruits()) {
        FruitAnim& face = *fruit->fruitAnim;
        const bool frets = _isLost || warningLine->IsNearLine(*fruit);
        // Loop starts at a random point, so setting the same face again would make it jump.
        if (frets == face.IsFretting()) continue;
        if (frets) {
            face.Lose();
        } else {
            face.Idle();
        }
    }
}

void FruitMoods::SetLost(bool isLost) {
    _isLost = isLost;
    Refresh();
}

}  // namespace fenwold
