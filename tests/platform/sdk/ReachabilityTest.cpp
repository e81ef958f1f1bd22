/*
 * Checks the reported network state against the machine's own interface list, then against forced
 * states. The expected answer is worked out at run time, so the test holds with or without a
 * network. An override replaces the real answer until it is cleared.
 */
#include "platform/sdk/Reachability.h"

#include <gtest/gtest.h>

#include <ifaddrs.h>
#include <net/if.h>

namespace {

TEST(ReachabilityTest, TheMachinesInterfacesDecideUnlessATestSaysOtherwise)
{
    // What the machine has: an up, running interface other than loopback means the local network.
    bool expected = false;
    ifaddrs* list = nullptr;
    ASSERT_EQ(getifaddrs(&list), 0);
    for (ifaddrs* a = list; a; a = a->ifa_next)
        expected |= a->ifa_addr && (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) && !(a->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    EXPECT_EQ(Sdk::Reachability::internetReachability(),
              expected ? Sdk::NetworkReachability::ReachableViaLocalAreaNetwork : Sdk::NetworkReachability::NotReachable);

    Sdk::Reachability::SetOverride(Sdk::NetworkReachability::NotReachable);
    EXPECT_EQ(Sdk::Reachability::internetReachability(), Sdk::NetworkReachability::NotReachable);
    Sdk::Reachability::SetOverride(Sdk::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Sdk::ToString(Sdk::Reachability::internetReachability()), "ReachableViaCarrierDataNetwork");
    // The override outlives the test body's locals, so it is cleared here to keep later tests in
    // this process on the real state.
    Sdk::Reachability::SetOverride(std::nullopt);
}

} // namespace
