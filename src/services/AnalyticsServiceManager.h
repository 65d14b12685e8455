#pragma once
// Starts the analytics service, hands over to remote configuration and announces when
// the service is ready.
#include "engine/Component.h"
#include "engine/Notification.h"

namespace services {

class AnalyticsServiceManager final : public engine::Component {
  public:
    float _timeInit = 0.f;  // dependency checks started so far
    static inline AnalyticsServiceManager* Instance = nullptr;
    bool isInitialized = false;
    /// Raised when the analytics service has become ready.
    static inline engine::Notification OnInitDone;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace services
