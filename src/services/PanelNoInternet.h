#pragma once
// Stops the game with a panel while the device is offline (when remote configuration asks
// for it) and offers a button to the device's Wi-Fi settings.
#include <string_view>

#include "engine/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace services {

class PanelNoInternet final : public engine::Component {
  public:
    static constexpr std::string_view kWifiSettingsAction = "android.settings.WIFI_SETTINGS";

    engine::GameObject* _content = nullptr;  // setting: the panel's visible content
    engine::Button* btnOk = nullptr;         // setting: opens the Wi-Fi settings
    bool isShow = false;                     // the panel is up

    void Awake() override;
    void Update() override;

    /// Opens the device's Wi-Fi settings; a failure is logged and the panel stays up.
    void OpenWifiSettings();

  private:
    void TakeDown();
    void PutUp();
};

}  // namespace services
