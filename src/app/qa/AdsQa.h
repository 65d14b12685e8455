#pragma once
// QA of the ad service: the "ads" command (fill rate and forced failures of the house-ad
// network), the "app" command (pause and resume) and the ad part of the "services" state field.
#include <nlohmann/json.hpp>

namespace engine {
class QaHooks;
}

namespace app {

/// {"cmd":"ads", "fill":0..1, "loadFail":bool, "displayFail":bool,
///  "rewarded":"available"|"unavailable"}; every field optional, at least one given.
[[nodiscard]] nlohmann::json AdsCommand(const nlohmann::json& request);
/// The ad service's state: retry counters, pacing fields, what is ready and on screen.
[[nodiscard]] nlohmann::json AdsServicesJson();
/// Registers "app" and the "ads" part of "services".
void RegisterAdsQa(engine::QaHooks& hooks);

}  // namespace app
