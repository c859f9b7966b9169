#pragma once

#include <cstdint>

namespace fenwold {

/// Tells `Device` when the machine's network comes or goes. It looks at the adapters and sends nothing.
class NetworkWatch {
public:
    /// Cheap enough for every frame: it really looks only now and then.
    void Poll();

private:
    std::uint64_t _nextLook = 0;
    bool _wasReachable = true;
};

}  // namespace fenwold
