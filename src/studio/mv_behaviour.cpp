/*
 * Each getter hands out a member reference that is filled from the service's `Instance` on first
 * use, and asked for again whenever it has become empty.
 */
#include "studio/mv_behaviour.h"

#include "game/config/config_manager.h"
#include "game/game_manager.h"
#include "studio/events/event_global_manager.h"

namespace fenwold {
namespace {

template <class Service>
Ref<Service> Cached(Ref<Service>& cache) {
    if (!cache) cache = Service::Instance();
    return cache;
}

}  // namespace

Ref<GameManager> MVBehaviour::Gm() const {
    return Cached(_gameManager);
}

Ref<EventGlobalManager> MVBehaviour::Evm() const {
    return Cached(_eventGlobalManager);
}

Ref<ConfigManager> MVBehaviour::Cfg() const {
    return Cached(_cfg);
}

}  // namespace fenwold
