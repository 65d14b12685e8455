#include "services/AnalyticsServiceManager.h"

namespace services {

void AnalyticsServiceManager::Awake() { Instance = this; }

void AnalyticsServiceManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace services
