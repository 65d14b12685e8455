/*
 * Polls the analytics service until it is usable, then starts what depends on it. Start launches
 * the CheckDependencies loop, Update delivers the finished checks, and OnCheckDone acts on the
 * first one that reports Available. Without the deliveries in Update no result would come in and
 * the loop would run to its limit.
 */
#include "services/AnalyticsServiceManager.h"

#include <string>

#include "engine/Log.h"
#include "services/RemoteConfigControl.h"

namespace services {

void AnalyticsServiceManager::Awake() {
    if (Instance && Instance != this) {
        engine::log::Warning("Analytics: a second AnalyticsServiceManager stays idle");
        return;
    }
    Instance = this;
}

void AnalyticsServiceManager::Start() {
    StartCoroutine(CheckDependencies(), "CheckDependencies");
}

void AnalyticsServiceManager::Update() {
    if (platform::AnalyticsService* service = platform::AnalyticsService::Instance())
        service->DeliverPending();
}

void AnalyticsServiceManager::OnDestroy() {
    self_.reset();
    if (Instance == this) Instance = nullptr;
}

engine::Routine AnalyticsServiceManager::CheckDependencies() {
    while (!isInitialized && _timeInit < kMaxChecks) {
        // Counted before the attempt, so a check that throws still uses up one of the 60.
        _timeInit += 1.f;
        // A check that cannot even start is not retried early: the next one comes anyway.
        try {
            platform::AnalyticsService* service = platform::AnalyticsService::Instance();
            if (service) {
                // The callback holds only a weak reference: OnDestroy resets self_, and a late
                // result then finds nothing to lock.
                std::weak_ptr<AnalyticsServiceManager*> weak = self_;
                service->CheckDependencies([weak](platform::DependencyStatus status) {
                    if (const auto self = weak.lock()) (*self)->OnCheckDone(status);
                });
            }
        } catch (...) {
        }
        co_await engine::WaitSeconds{kCheckIntervalSeconds};
    }
}

void AnalyticsServiceManager::OnCheckDone(platform::DependencyStatus status) {
    if (status != platform::DependencyStatus::Available) {
        engine::log::Warning("Analytics: could not resolve all dependencies: " +
                             std::string(platform::DependencyStatusName(status)));
        return;
    }
    if (isInitialized) return;  // a slower check that also came back available
    engine::log::Info("Analytics: service ready");
    // Set before the calls below, so the loop ends and a later Available result returns above. The
    // default app is created before remote configuration starts, and listeners are told last.
    isInitialized = true;
    if (platform::AnalyticsService* service = platform::AnalyticsService::Instance())
        service->CreateDefaultApp();
    if (RemoteConfigControl::Instance) RemoteConfigControl::Instance->Init();
    OnInitDone.Raise();
}

}  // namespace services
