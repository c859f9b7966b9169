#pragma once

#include <optional>

#include "sdk/ad_mediation.h"
#include "sdk/local/local_settings.h"

namespace fenwold::sdk {

constexpr float kAdLoadSeconds = 0.4f;
constexpr const char* kTestNetworkName = "Test Network";

/// Why a load that ends now fails, if it does.
std::optional<AdError> LoadError(LocalSettings::Ad answer);
/// Why a loaded full-screen ad cannot come up now, if it cannot.
std::optional<AdError> DisplayError(LocalSettings::Ad answer);

}  // namespace fenwold::sdk
