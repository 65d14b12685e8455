/*
 * Polls the network every frame and switches between two states held in isShow: playing, and
 * stopped behind the panel. PutUp and TakeDown change the flag, the content and the time scale
 * together, so each runs once per change and not once per frame.
 */
#include "services/PanelNoInternet.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "platform/device/AndroidBridge.h"
#include "platform/device/Network.h"
#include "services/AdsManager.h"
#include "services/RemoteConfigControl.h"

namespace services {

void PanelNoInternet::Awake() {
    btnOk->onClick.push_back([this] { OpenWifiSettings(); });
}

void PanelNoInternet::Update() {
    const platform::NetworkReachability reach = platform::Network::Reachability();
    // While the panel is up only reachability counts; turning the remote switch off does not take
    // it down.
    if (isShow) {
        if (reach != platform::NetworkReachability::NotReachable) TakeDown();
        return;
    }
    // Never fetched, the switch keeps its default: on.
    const bool blockOffline =
        RemoteConfigControl::Instance ? RemoteConfigControl::Instance->offline_play_on_off : true;
    if (reach == platform::NetworkReachability::NotReachable && blockOffline) PutUp();
}

void PanelNoInternet::TakeDown() {
    isShow = false;
    _content->SetActive(false);
    // With a connection back, the ad service gets another chance to initialise and request an ad.
    if (AdsManager::Instance) AdsManager::Instance->TryInitAndRequestAd();
    world().SetTimeScale(1.f);
}

void PanelNoInternet::PutUp() {
    _content->SetActive(true);
    isShow = true;
    // A scale of 0 halts the game clock, yet Update must still be called, since it alone notices
    // the network's return.
    world().SetTimeScale(0.f);
}

void PanelNoInternet::OpenWifiSettings() {
    try {
        // The activity and the intent are released when they go out of scope, whatever
        // happens.
        const std::unique_ptr<platform::AndroidActivity> activity =
            platform::AndroidBridge::CurrentActivity();
        if (!activity) throw platform::AndroidError("no current activity");
        const platform::AndroidIntent intent{std::string(kWifiSettingsAction)};
        activity->StartActivity(intent);
    } catch (const std::exception& e) {
        engine::log::Error(std::string("PanelNoInternet: cannot open the Wi-Fi settings: ") +
                           e.what());
    }
}

}  // namespace services
