#pragma once

#include <string>

#include "engine/render/sprite.h"

namespace fenwold {

/// The identity of the app, and its ad units.
struct MVGameSetting {
    std::string gameName = "Fenwold";
    std::string packageName = "com.morvane.fenwold";
    Sprite gameIcon;
    int majorVersion = 0;
    int minorVersion = 0;
    int patchVersion = 0;
    int testVersion = 0;
    std::string appstoreId;
    std::string admobId;
    /// The app-open ad unit.
    std::string aoaId;
    std::string interId;
    std::string rewardId;
    std::string bannerId;
};

}  // namespace fenwold
