#pragma once

namespace fenwold {

enum class LoseReason { Timeout, BoxFull };

/// The name that analytics knows it by.
constexpr const char* ToString(LoseReason reason) {
    return reason == LoseReason::Timeout ? "Timeout" : "BoxFull";
}

}  // namespace fenwold
