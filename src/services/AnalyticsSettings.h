#pragma once
// What the services object's analytics and remote configuration components are set up
// with (deployment settings from the data file, and the game's calendar).
#include <functional>
#include <string>

#include "engine/DateTime.h"

namespace services {

struct AnalyticsSettings {
    std::function<engine::DateTime()> clock;  // the game's calendar; the local clock if unset
    std::string testOpenAdUnitId;
    std::string testNativeAdUnitId;
};

}  // namespace services
