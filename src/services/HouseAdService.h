#pragma once
// The ad service on the local house-ad network, drawn by the game itself, connected to
// the attribution, analytics, toast and reachability services.
#include "services/AdsHooks.h"
#include "services/AdsSettings.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace services {

class AdsManager;
class HouseAdOverlay;

struct HouseAdService {
    AdsManager& ads;
    HouseAdOverlay& overlay;
};

/// Adds the ad overlay and AdsManager to `object` (inactive: the caller activates it).
/// virtualUtc: the ad clock follows the world's real clock (headless frames take no wall
/// time) instead of the system clock.
[[nodiscard]] HouseAdService AddHouseAdService(engine::GameObject& object,
                                               const AdsSettings& settings,
                                               bool virtualUtc = false);

/// Points the hooks at the live services; each falls back to its default while its
/// service is missing.
void ConnectAdHooks(AdsHooks& hooks);

}  // namespace services
