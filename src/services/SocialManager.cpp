/*
 * Brings the social service up and keeps it fed. Awake either reports the activation at once or
 * starts an initialisation whose outcome comes back through InitCallback, while Update has the
 * service deliver its callbacks each frame.
 */
#include "services/SocialManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/services/Social.h"

namespace services {

void SocialManager::Awake() {
    if (!gameObject().transform().parent()) world().DontDestroyOnLoad(gameObject());
    platform::Social* social = platform::Social::Instance();
    if (!social) {
        engine::log::Warning("Social: no social service on this device");
        return;
    }
    if (social->IsInitialized()) {
        social->ActivateApp();
        return;
    }
    // Both lambdas hold a bare pointer to this component, so it must still exist whenever the
    // service calls them.
    social->Init([this] { InitCallback(); }, [this](bool shown) { OnHideUnity(shown); });
}

void SocialManager::Update() {
    if (platform::Social* social = platform::Social::Instance()) social->DeliverCallbacks();
}

void SocialManager::InitCallback() {
    platform::Social* social = platform::Social::Instance();
    if (social && social->IsInitialized()) {
        social->ActivateApp();
        return;
    }
    engine::log::Warning("Social: Failed to Initialize the Social SDK");
}

void SocialManager::OnHideUnity(bool isGameShown) {
    world().SetTimeScale(isGameShown ? 1.f : 0.f);
}

}  // namespace services
