#pragma once
// The values that tune the ad service from afar, with their stored fallbacks.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Notification.h"

namespace services {

class RemoteConfigControl final : public engine::Component {
  public:
    static inline RemoteConfigControl* Instance = nullptr;
    /// Raised after every fetch completion.
    static inline engine::Notification OnFetchDone;

    bool open_ad_on_off = true;
    bool offline_play_on_off = true;
    std::int32_t inter_ad_capping_time = 30;  // seconds
    std::int32_t open_ad_capping_time = 30;   // seconds
    std::string OPEN_AD_UNIT_ID;
    std::string OPEN_AD_UNIT_ID_IOS;
    std::string NATIVE_AD_UNIT_ID;
    std::string NATIVE_AD_UNIT_ID_IOS;
    std::int32_t inter_ad_loop_time = 120;     // seconds
    std::int32_t time_pause_to_show_AOA = 30;  // seconds

    void Awake() override;
    void OnDestroy() override;

    /// Sets the defaults and fetches; called once the analytics service is ready.
    void Init();
};

}  // namespace services
