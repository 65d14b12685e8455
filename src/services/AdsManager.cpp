#include "services/AdsManager.h"

namespace services {

void AdsManager::Awake() { Instance = this; }

void AdsManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

std::int32_t AdsManager::CountOpenGame() const { return 0; }

bool AdsManager::IsCanShowAOA() const { return false; }

void AdsManager::ShowAOA(bool /*isFirstTime*/) {}

void AdsManager::TryInitAndRequestAd() {}

}  // namespace services
