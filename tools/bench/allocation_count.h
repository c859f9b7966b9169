#pragma once

#include <cstdint>

namespace fenwold::bench {

/// How often this thread has called `new`. That is our code and the standard library on its behalf: SDL and
/// Box2D use `malloc`.
std::int64_t AllocationCount();

}  // namespace fenwold::bench
