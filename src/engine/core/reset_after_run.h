#pragma once

#include <functional>

namespace fenwold {

/// Puts statics back to their first values whenever an `Engine` ends, so that tests and tools can start the
/// game many times in one process. Declare it below the statics, in the file that defines them:
///
///     bool Shop::isOpen = false;
///     static const ResetAfterRun kShopStatics(Shop::isOpen);
///
/// A static `Ref` needs none: it empties with its object.
class ResetAfterRun {
public:
    template <class... Values>
    explicit ResetAfterRun(Values&... statics) {
        (Register([&statics, first = statics] { statics = first; }), ...);
    }

    /// For state that cannot be copied.
    static ResetAfterRun Calling(std::function<void()> reset);

    static void ResetAll();

private:
    static void Register(std::function<void()> reset);
};

}  // namespace fenwold
