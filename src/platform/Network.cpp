/*
 * Judges from local facts alone whether a request is worth trying, without sending anything: a
 * forced answer wins, then the configured address is looked at, then the interfaces.
 */
#include "platform/Network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "platform/Settings.h"

namespace ruvo::platform {
namespace {

struct Reachability {
    std::optional<bool> forced;
};

bool IsLoopback(std::string_view url) {
    return Contains(url, "://127.") || Contains(url, "://localhost") || Contains(url, "://[::1]");
}

bool AnyInterfaceUp() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return true; // unknown: let a request find out
    bool up = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // `lo` alone is no network, so the loopback flag must be clear while the running flag is
        // set. An entry without an address counts as AF_UNSPEC and adds nothing.
        up |= (family == AF_INET || family == AF_INET6) &&
              (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return up;
}

} // namespace

bool NetworkReachable() {
    if (const std::optional<bool> forced = Service<Reachability>().forced) return *forced;
    const std::string& server = GetSettings().serverUrl;
    // The order matters: a server on this machine needs no interface, so it is reachable even with
    // the cable out.
    return !server.empty() && (IsLoopback(server) || AnyInterfaceUp());
}

void OverrideReachability(std::optional<bool> reachable) { Service<Reachability>().forced = reachable; }

} // namespace ruvo::platform
