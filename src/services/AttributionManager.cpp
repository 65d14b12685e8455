#include "services/AttributionManager.h"

namespace services {

void AttributionManager::Awake() { Instance = this; }

void AttributionManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void AttributionManager::Init() {}

}  // namespace services
