#pragma once
// Whether the device can reach the network, as the operating system reports it: some
// interface other than the loopback one is up and has an address. Tests and QA pin the
// answer with an override (`--offline`, the control command "network").
#include <optional>
#include <string_view>

namespace platform {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

[[nodiscard]] std::string_view NetworkReachabilityName(NetworkReachability reachability);

class Network {
  public:
    /// The override when one is set, otherwise the system's answer (re-read at most once per
    /// kRefreshSeconds of wall time, so polling it every frame stays cheap).
    [[nodiscard]] static NetworkReachability Reachability();
    [[nodiscard]] static bool IsReachable() {
        return Reachability() != NetworkReachability::NotReachable;
    }
    /// Pins the answer; nothing goes back to asking the system.
    static void SetOverride(std::optional<NetworkReachability> reachability);
    [[nodiscard]] static std::optional<NetworkReachability> override() { return override_; }
    /// Asks the system now (getifaddrs): cellular-looking interface names count as carrier
    /// data, anything else that is up, not loopback and addressed as local area network.
    [[nodiscard]] static NetworkReachability QuerySystem();

    static constexpr double kRefreshSeconds = 1.0;

  private:
    static inline std::optional<NetworkReachability> override_;
};

}  // namespace platform
