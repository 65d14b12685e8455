#include "core/ServiceRequests.h"

#include <string>
#include <utility>

#include "engine/Log.h"

namespace core {

void RequestInterstitial(std::string_view position, bool ignoreCapping) {
    // The game never waits for an interstitial, so the continuation does nothing.
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowInterstitial([] {}, position, ignoreCapping);
}

void RequestRewarded(std::function<void()> onReward, std::string_view position) {
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->ShowRewarded(std::move(onReward), position);
        return;
    }
    engine::log::Warning("Ads: no ad service; rewarded " + std::string(position) + " not shown");
}

}  // namespace core
