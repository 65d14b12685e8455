/*
 * Answers which kind of network the device has. Reachability looks at the override first, then at
 * a cached answer, and calls QuerySystem only when that answer is missing or too old. QuerySystem
 * takes the host's yes or no when there is one, and otherwise walks the interface list and grades
 * the entries by name.
 */
#include "platform/device/Network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <array>
#include <chrono>
#include <string>

#include "platform/host/Host.h"

namespace platform {

namespace {
// Interface name prefixes that phones and modems use for mobile data.
constexpr std::array<std::string_view, 5> kCarrierPrefixes = {"rmnet", "wwan", "ccmni", "ppp",
                                                              "pdp"};

bool IsCarrierName(std::string_view name) {
    for (std::string_view prefix : kCarrierPrefixes)
        if (name.starts_with(prefix)) return true;
    return false;
}

bool HasAddress(const ifaddrs& entry) {
    if (entry.ifa_addr == nullptr) return false;
    const int family = entry.ifa_addr->sa_family;
    return family == AF_INET || family == AF_INET6;
}
}  // namespace

std::string_view NetworkReachabilityName(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable:
            return "NotReachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
    }
    return "NotReachable";
}

NetworkReachability Network::QuerySystem() {
    // A yes from the host does not tell the kind of link, so it counts as local area network.
    if (const std::optional<bool> online = host::Online())
        return *online ? NetworkReachability::ReachableViaLocalAreaNetwork
                       : NetworkReachability::NotReachable;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    NetworkReachability best = NetworkReachability::NotReachable;
    for (const ifaddrs* e = list; e != nullptr; e = e->ifa_next) {
        const unsigned flags = e->ifa_flags;
        if ((flags & IFF_UP) == 0 || (flags & IFF_LOOPBACK) != 0 || !HasAddress(*e)) continue;
        if (!IsCarrierName(e->ifa_name)) {
            best = NetworkReachability::ReachableViaLocalAreaNetwork;
            // Nothing ranks higher, so the walk can stop; it breaks rather than returns so that
            // the list is still freed.
            break;
        }
        // Provisional, as a later local interface outranks it: rmnet0 followed by wlan0, both up
        // and addressed, ends as local area network.
        best = NetworkReachability::ReachableViaCarrierDataNetwork;
    }
    freeifaddrs(list);
    return best;
}

NetworkReachability Network::Reachability() {
    if (override_) return *override_;
    using Clock = std::chrono::steady_clock;
    static std::optional<Clock::time_point> askedAt;
    static NetworkReachability cached = NetworkReachability::NotReachable;
    const Clock::time_point now = Clock::now();
    // askedAt is empty until the first call gets here, so that call asks the system. An answer
    // taken at 10.0 s then serves until 11.0 s.
    if (!askedAt || std::chrono::duration<double>(now - *askedAt).count() >= kRefreshSeconds) {
        cached = QuerySystem();
        askedAt = now;
    }
    return cached;
}

void Network::SetOverride(std::optional<NetworkReachability> reachability) {
    override_ = reachability;
}

}  // namespace platform
