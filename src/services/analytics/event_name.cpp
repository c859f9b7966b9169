/*
 * Chooses the event name for a currency or item movement from its direction, through one shared
 * helper.
 */
#include "services/analytics/event_name.h"

#include <stdexcept>

namespace Zephrin::Analytics::Runtime {
namespace {

const char* ByFlow(FlowType flowType, const char* earn, const char* spend) {
    if (flowType == FlowType::Earn) return earn;
    if (flowType == FlowType::Spend) return spend;
    // ToString keeps the message readable: FlowType::Unknown gives "FlowType has no event:
    // Unknown".
    throw std::out_of_range("FlowType has no event: " + ToString(flowType));
}

}  // namespace

const char* EventName::GetCurrencyEventName(FlowType flowType) {
    return ByFlow(flowType, "zephrin_earn_currency", "zephrin_spend_currency");
}

const char* EventName::GetItemEventName(FlowType flowType) {
    return ByFlow(flowType, "zephrin_earn_item", "zephrin_spend_item");
}

}  // namespace Zephrin::Analytics::Runtime
