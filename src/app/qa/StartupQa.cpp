/*
 * Covers the outside services in the QA state: network, attribution and notifications. The
 * "services" field merges the network part with named parts that other code can add through
 * AddServicesStatePart. The "network" command overrides reachability, which a test can use to
 * drive the no-internet panel.
 */
#include "app/qa/StartupQa.h"

#include <map>
#include <memory>
#include <string>

#include "engine/QaHooks.h"
#include "engine/World.h"
#include "platform/services/Attribution.h"
#include "platform/device/Network.h"
#include "platform/services/Notifications.h"
#include "services/PanelNoInternet.h"

namespace app {

namespace {
using nlohmann::json;

// Built on first use, so a part can be added at any time, even during static initialisation.
std::map<std::string, std::function<json()>>& Parts() {
    static std::map<std::string, std::function<json()>> parts;
    return parts;
}

json NetworkPart() {
    return {{"reachable", platform::Network::IsReachable()},
            {"reachability", std::string(platform::NetworkReachabilityName(
                                 platform::Network::Reachability()))}};
}

// Returns only the lines added since the last call and moves the mark: with 3 seen and 5 present
// it gives the last two and sets seen to 5. Reading the state therefore uses them up.
json AttributionSince(std::size_t& seen) {
    json lines = json::array();
    const platform::Attribution* sdk = platform::Attribution::Instance();
    if (!sdk) return lines;
    const auto& all = sdk->lines();
    for (std::size_t i = seen; i < all.size(); ++i) lines.push_back(all[i]);
    seen = all.size();
    return lines;
}

json NetworkCommand(const json& request) {
    const auto it = request.find("reachable");
    if (it == request.end() || !it->is_boolean())
        throw engine::QaError("network: expected \"reachable\": true or false");
    platform::Network::SetOverride(it->get<bool>()
                                       ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                                       : platform::NetworkReachability::NotReachable);
    return {{"ok", true}};
}
}  // namespace

// Adding a name again replaces its earlier part.
void AddServicesStatePart(std::string name, std::function<json()> part) {
    Parts()[std::move(name)] = std::move(part);
}

// Parts are merged after the network entry, so one named "network" would take its place.
json ServicesStateJson() {
    json merged = {{"network", NetworkPart()}};
    for (const auto& [name, part] : Parts()) merged[name] = part();
    return merged;
}

void RegisterStartupQa(engine::QaHooks& hooks, engine::World& world) {
    static const int kOwnerTag = 0;
    const void* owner = &kOwnerTag;
    AddServicesStatePart("noInternet", [&world] {
        const auto* panel = world.FindObjectOfType<services::PanelNoInternet>(true);
        return json{{"isShow", panel != nullptr && panel->isShow}};
    });
    // Shared so that copies of the callback advance one common mark.
    auto seen = std::make_shared<std::size_t>(0);
    hooks.AddStateField("attribution", owner, [seen] { return AttributionSince(*seen); });
    hooks.AddStateField("notifications", owner, [] {
        const platform::NotificationStore* store = platform::NotificationStore::Instance();
        return store ? store->ToJson().at("scheduled") : json::array();
    });
    hooks.AddStateField("services", owner, [] { return ServicesStateJson(); });
    hooks.AddCommand("network", owner, NetworkCommand);
}

}  // namespace app
