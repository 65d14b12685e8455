/*
 * Passes enable and disable on to AdsManager as show and hide; without an AdsManager nothing
 * happens.
 */
#include "services/BannerAdsLoader.h"

#include "services/AdsManager.h"

namespace services {

void BannerAdsLoader::OnEnable() {
    if (AdsManager::Instance) AdsManager::Instance->ShowBanner();
}

void BannerAdsLoader::OnDisable() {
    if (AdsManager::Instance) AdsManager::Instance->HideBanner();
}

}  // namespace services
