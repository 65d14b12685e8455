#pragma once
// Starts the install-attribution service and receives its conversion callbacks.
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "platform/services/Attribution.h"

namespace services {

class AttributionManager final : public engine::Component,
                                 public platform::AttributionConversionListener {
  public:
    static inline engine::Ref<AttributionManager> Instance;
    std::string devKey;  // setting: the attribution service's developer key
    std::string appID;   // setting: not used
    /// Setting: the app's package identifier, handed to the service as the app id.
    std::string packageId;

    void Awake() override;
    /// Hands the service's queued callbacks over on the main thread.
    void Update() override;
    void OnDestroy() override;

    /// Called by the ad service once the ad mediation service is initialized.
    void Init();

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

    /// A JSON object's members as texts (non-text values in their JSON form); empty for
    /// anything that is not a JSON object.
    [[nodiscard]] static std::map<std::string, std::string> ParseData(const std::string& data);
};

}  // namespace services
