#pragma once

#include "game/data/booster_type.h"
#include "studio/events/event_channel.h"
#include "studio/utils/serialized_dictionary.h"

namespace fenwold {

/// The event channels of the box. The normal game and the challenge share them with their panels, which
/// outlast any scene.
struct BoxChannels {
    using Signal = EventRef<VoidEvent>;

    static const BoxChannels& Get();

    Signal gameStart = Signal::New();
    Signal gameOver = Signal::New();
    Signal gameOverContinue = Signal::New();

    EventRef<IntEvent> addScore = EventRef<IntEvent>::New();
    Signal scoreUpdate = Signal::New();
    EventRef<FruitEvent> fruitMerged = EventRef<FruitEvent>::New();

    Signal startWarning = Signal::New();
    Signal stopWarning = Signal::New();

    SerializedDictionary<BoosterType, Signal> useBooster;
    Signal startUsingBooster = Signal::New();
    Signal endUsingBooster = Signal::New();

    Signal startTut = Signal::New();
    Signal startDragTut = Signal::New();
    Signal endDragTut = Signal::New();
};

}  // namespace fenwold
