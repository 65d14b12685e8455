#pragma once
// Starts the analytics service, hands over to remote configuration and announces when
// the service is ready. From its first frame it starts a dependency check every second of
// game clock (at most 60) until one reports the service available; completions arrive
// through its own Update.
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "platform/services/AnalyticsService.h"

namespace services {

class AnalyticsServiceManager final : public engine::Component {
  public:
    static constexpr float kMaxChecks = 60.f;
    static constexpr float kCheckIntervalSeconds = 1.f;  // game clock

    float _timeInit = 0.f;  // dependency checks started so far
    static inline engine::Ref<AnalyticsServiceManager> Instance;
    bool isInitialized = false;
    /// Raised when the analytics service has become ready.
    static inline engine::Notification OnInitDone;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Routine CheckDependencies();
    void OnCheckDone(platform::DependencyStatus status);

    // Lets a completion that outlives this component find it gone.
    std::shared_ptr<AnalyticsServiceManager*> self_ =
        std::make_shared<AnalyticsServiceManager*>(this);
};

}  // namespace services
