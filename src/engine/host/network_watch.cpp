#include "engine/host/network_watch.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <utility>

#include "engine/core/device.h"

namespace fenwold {
namespace {

constexpr std::uint64_t kMillisecondsBetweenLooks = 2000;

/// Offline means that there are adapters and none is connected. A machine that shows none, such as a sandbox,
/// gets the benefit of the doubt: its player could do nothing about being told to connect.
bool IsReachable() {
    ifaddrs* adapters = nullptr;
    if (getifaddrs(&adapters) != 0) return true;
    bool hasAdapter = false;
    bool isConnected = false;
    for (const ifaddrs* adapter = adapters; adapter; adapter = adapter->ifa_next) {
        // Loopback and idle tunnels, which every machine has, do not broadcast.
        hasAdapter |= (adapter->ifa_flags & IFF_BROADCAST) != 0;
        isConnected |= (adapter->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(adapters);
    return isConnected || !hasAdapter;
}

}  // namespace

void NetworkWatch::Poll() {
    if (SDL_GetTicks64() < _nextLook) return;
    _nextLook = SDL_GetTicks64() + kMillisecondsBetweenLooks;
    const bool isReachable = IsReachable();
    if (std::exchange(_wasReachable, isReachable) != isReachable) Device::SetNetworkReachable(isReachable);
}

}  // namespace fenwold
