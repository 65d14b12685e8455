#pragma once
// The analytics part of the QA state field "services": the analytics start-up (isInitialized, _timeInit)
// and the remote configuration's fields with the last fetch's information. The journal
// "analytics" (every event and user property as sent) comes from the analytics service.
#include <nlohmann/json.hpp>

namespace engine {
class QaHooks;
}  // namespace engine

namespace app {

/// Null parts while the services are not running.
[[nodiscard]] nlohmann::json AnalyticsServicesJson();
void RegisterAnalyticsQa(engine::QaHooks& hooks);

}  // namespace app
