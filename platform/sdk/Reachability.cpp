/*
 * Answers from an override if one is set, otherwise from a fresh walk over the system's interface
 * list. The override is one function-local static shared by setter and query, so it holds
 * process-wide until set to none.
 */
#include "platform/sdk/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace Sdk {

namespace {

std::optional<NetworkReachability>& Override()
{
    static std::optional<NetworkReachability> value;
    return value;
}

} // namespace

std::string ToString(NetworkReachability reachability)
{
    switch (reachability) {
    case NetworkReachability::NotReachable: return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
    }
    // Reached only by a value outside the enum, which comes out as its number.
    return std::to_string(static_cast<int>(reachability));
}

NetworkReachability Reachability::internetReachability()
{
    if (Override()) return *Override();
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    // ifa_addr can be null, so it is tested before an interface counts. The walk ends at the first
    // match, since one usable interface decides the answer.
    for (ifaddrs* a = list; a && !up; a = a->ifa_next)
        up = a->ifa_addr && (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) && !(a->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Reachability::SetOverride(std::optional<NetworkReachability> reachability) { Override() = reachability; }

} // namespace Sdk
