#pragma once
// Starts the install-attribution service and receives its conversion callbacks.
#include <string>

#include "engine/Component.h"

namespace services {

class AttributionManager final : public engine::Component {
  public:
    static inline AttributionManager* Instance = nullptr;
    std::string devKey;  // setting: the attribution service's developer key
    std::string appID;   // setting: not used

    void Awake() override;
    void OnDestroy() override;

    /// Called by the ad service once the ad mediation service is initialized.
    void Init();
};

}  // namespace services
