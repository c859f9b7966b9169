#pragma once

#include "services/analytics/analytics_types.h"

namespace Zephrin::Analytics::Runtime {

/// Both throw std::out_of_range for a flow that is neither Earn nor Spend.
struct EventName {
    static const char* GetCurrencyEventName(FlowType flowType);
    static const char* GetItemEventName(FlowType flowType);
};

}  // namespace Zephrin::Analytics::Runtime
