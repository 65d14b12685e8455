#pragma once
// The start-up services' part of the QA control protocol:
//   state: attribution  (lines the attribution service logged since the previous state)
//          notifications (the reminders scheduled now)
//          services     (one object: {"noInternet": {"isShow": B}, "network": {"reachable": B,
//                        "reachability": NAME}} merged with every part added below)
//   {"cmd":"network","reachable":true|false}   pins the network answer
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class QaHooks;
class World;
}  // namespace engine

namespace app {

/// Adds (or replaces) a named part of the "services" state field: its value sits under
/// `name` (beside "network"). Callable at any time.
void AddServicesStatePart(std::string name, std::function<nlohmann::json()> part);

/// The merged "services" object.
[[nodiscard]] nlohmann::json ServicesStateJson();

void RegisterStartupQa(engine::QaHooks& hooks, engine::World& world);

}  // namespace app
