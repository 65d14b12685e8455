#include "ui/Menu.h"

#include <string>

#include "core/ServiceRequests.h"
#include "engine/Log.h"
#include "engine/Operations.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "ui/Feedback.h"

namespace ui {

void Menu::Awake() {
    world().operations().Register("Menu.LoadScene", this, [this] { LoadScene(); });
}

void Menu::Start() {
    if (auto* audio = platform::AudioManager::Instance())
        audio->PlayMusic(platform::Music::LobbyMusic);
    if (auto* ads = core::AdsManager::Instance()) {
        ads->ShowBanner();
        engine::log::Info("Menu: CountOpenGame " + std::to_string(ads->CountOpenGame()));
    }
}

void Menu::LoadScene() {
    // The ad service never holds the start up: the scene loads whatever it decides.
    core::RequestInterstitial("Start_Button", false);
    world().scenes().LoadScene(kGameScene);
    feedback::ButtonPress();
}

}  // namespace ui
