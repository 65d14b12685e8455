#pragma once
// The "Services" resource: the object that carries the service components from before the
// first scene until the app ends, with the no-connection panel and the toast view.
#include "services/AnalyticsSettings.h"

namespace engine {
class GameObject;
class Resources;
}

namespace app {

struct GameData;

/// Registers the template "Services" in the world's templates; `data` must outlive them.
/// virtualUtc: the ad service's clock follows the world's real clock (headless runs).
void RegisterServicesPrefab(engine::Resources& resources, const GameData& data,
                            const services::AnalyticsSettings& analytics, bool virtualUtc = false);
/// Builds the no-connection panel (hidden, its own canvas) under `parent`.
void BuildNoInternetPanel(engine::GameObject& parent);

inline constexpr int kNoInternetSortOrder = 900;  // above every screen, below the ads

}  // namespace app
