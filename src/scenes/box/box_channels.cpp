/*
 * Makes the shared channels on the first call, with one for each booster type, and returns that
 * same set from then on.
 */
#include "scenes/box/box_channels.h"

namespace fenwold {

const BoxChannels& BoxChannels::Get() {
    static const BoxChannels channels = [] {
        BoxChannels made;
        for (const BoosterType type : kBoosterTypes) made.useBooster[type] = Signal::New();
        return made;
    }();
    return channels;
}

}  // namespace fenwold
