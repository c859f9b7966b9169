/*
 * Decides from the network, the screen and the configured answer whether a test ad loads or comes
 * up. An empty result means success.
 */
#include "sdk/local/ads/ad_supply.h"

#include "engine/core/device.h"
#include "sdk/local/ads/system_sheet.h"

namespace fenwold::sdk {

// `DisplayFails` passes here on purpose: such an ad loads and fails only in `DisplayError`.
std::optional<AdError> LoadError(LocalSettings::Ad answer) {
    if (!Device::NetworkReachable()) return AdError{"No network"};
    if (answer == LocalSettings::Ad::NoFill) return AdError{"No fill"};
    return std::nullopt;
}

std::optional<AdError> DisplayError(LocalSettings::Ad answer) {
    if (SystemSheet::Showing()) return AdError{"Another ad is on screen"};
    if (!Device::NetworkReachable()) return AdError{"No network"};
    if (answer == LocalSettings::Ad::DisplayFails) return AdError{"The ad cannot be displayed"};
    return std::nullopt;
}

}  // namespace fenwold::sdk
