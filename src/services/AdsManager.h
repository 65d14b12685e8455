#pragma once
// The one component through which the game shows advertising: it drives the ad mediation
// service and paces the ads.
#include <cstdint>

#include "engine/Component.h"

namespace services {

class AdsManager final : public engine::Component {
  public:
    static inline AdsManager* Instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    /// Number of app starts, kept in the preference store.
    [[nodiscard]] std::int32_t CountOpenGame() const;
    [[nodiscard]] bool IsCanShowAOA() const;
    void ShowAOA(bool isFirstTime);
    /// Initializes the mediation service if needed and loads the ads.
    void TryInitAndRequestAd();
};

}  // namespace services
