#pragma once

#include "services/analytics/analytics_types.h"

namespace fenwold {

// The analytics library's words for ad formats and load states are the game's too.
using Zephrin::Analytics::Runtime::AdsStatus;
using Zephrin::Analytics::Runtime::AdsType;

}  // namespace fenwold
