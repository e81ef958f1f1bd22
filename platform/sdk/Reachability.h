#pragma once

#include <optional>
#include <string>

namespace Sdk {

enum class NetworkReachability : int { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

std::string ToString(NetworkReachability reachability);

// The device's network reachability: the local network when an interface other than loopback
// is up and has an address, else not reachable. A desktop has no carrier network.
class Reachability {
public:
    static NetworkReachability internetReachability();
    // Tests set what the machine reports; none goes back to the interfaces.
    static void SetOverride(std::optional<NetworkReachability> reachability);
};

} // namespace Sdk
