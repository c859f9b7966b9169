/*
 * Gives each step of the strip its fruit's icon, and stops with a logic_error at the first step
 * without a config.
 */
#include "game/ui/fruit_progress.h"

#include "engine/ui/image.h"
#include "game/config/fruit_config.h"

namespace fenwold {

void FruitProgressStep::Init() {
    if (!cfg) throw std::logic_error("A step of the merge chain has no fruit");
    icon->sprite = cfg->icon;
}

void FruitProgress::Init() {
    for (const Ref<FruitProgressStep>& step : steps) step->Init();
}

}  // namespace fenwold
