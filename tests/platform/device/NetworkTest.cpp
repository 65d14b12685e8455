// Reachability: the override wins over the system; without it the system's interfaces
// decide (a machine with only a loopback interface is offline).
#include <gtest/gtest.h>

#include "platform/device/Network.h"

namespace platform {
namespace {

TEST(Network, TheOverrideWinsUntilItIsLifted) {
    for (const NetworkReachability pinned :
         {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork,
          NetworkReachability::ReachableViaLocalAreaNetwork}) {
        Network::SetOverride(pinned);
        EXPECT_EQ(Network::Reachability(), pinned);
        EXPECT_EQ(Network::IsReachable(), pinned != NetworkReachability::NotReachable);
    }
    Network::SetOverride(std::nullopt);
    EXPECT_EQ(Network::Reachability(), Network::QuerySystem());
}

}  // namespace
}  // namespace platform
