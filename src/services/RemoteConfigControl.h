#pragma once
// The values that tune the ad service from afar, with their stored fallbacks. Filled from
// the preference store when created (so the last fetched values apply offline); once the
// analytics service is ready, Init() fetches them, copies them into the fields and stores
// them again. Readers see a field change only between frames.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "platform/services/RemoteConfigService.h"

namespace services {

class RemoteConfigControl final : public engine::Component {
  public:
    static inline engine::Ref<RemoteConfigControl> Instance;
    /// Raised after every fetch completion, whatever its outcome.
    static inline engine::Notification OnFetchDone;

    bool open_ad_on_off = true;
    bool offline_play_on_off = true;
    std::int32_t inter_ad_capping_time = 30;  // seconds
    std::int32_t open_ad_capping_time = 30;   // seconds
    std::string OPEN_AD_UNIT_ID;
    std::string OPEN_AD_UNIT_ID_IOS;
    std::string NATIVE_AD_UNIT_ID;
    std::string NATIVE_AD_UNIT_ID_IOS;
    std::int32_t inter_ad_loop_time = 30;      // seconds
    std::int32_t time_pause_to_show_AOA = 15;  // seconds

    /// Settings: the ad network's public test units, the values of the unit fields when
    /// nothing is stored.
    std::string testOpenAdUnitId;
    std::string testNativeAdUnitId;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// Sets the defaults and fetches; called once the analytics service is ready.
    void Init();
    /// Starts a fetch (cache expiry 0); the completion comes in a later frame.
    void FetchDataAsync();

  private:
    void Load();
    void OnFetchComplete(platform::FetchTaskState state);
    void Reflect(const platform::RemoteConfigService& service);
    void Save() const;

    std::shared_ptr<RemoteConfigControl*> self_ = std::make_shared<RemoteConfigControl*>(this);
};

}  // namespace services
