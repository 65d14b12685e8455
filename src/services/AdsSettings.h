#pragma once
// The ad service's deployment settings (data/game.json "services"/"ads"): the SDK key and
// ad unit ids are secrets of the deployment and are never written to the log.
#include <cstdint>
#include <string>

#include "platform/services/HouseAdNetwork.h"

namespace services {

/// The ad kinds to prepare once the mediation service is up (flags).
enum class TypeAds : std::uint32_t { Banner = 1, Inters = 2, Rewarded = 4, Mrec = 8 };

[[nodiscard]] constexpr TypeAds operator|(TypeAds a, TypeAds b) {
    return static_cast<TypeAds>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
[[nodiscard]] constexpr bool HasFlag(TypeAds set, TypeAds flag) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) != 0;
}
inline constexpr TypeAds kAllTypeAds =
    TypeAds::Banner | TypeAds::Inters | TypeAds::Rewarded | TypeAds::Mrec;

struct AdsSettings {
    static constexpr std::size_t kSdkKeyLength = 86;
    static constexpr std::size_t kAdUnitIdLength = 16;

    std::string sdkKey;          // 86 letters, digits, '_' and '-'
    std::string bannerAdUnitId;  // 16 lowercase hexadecimal digits each
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string mrecAdUnitId;
    std::string appOpenAdUnitId;
    std::string providerName;  // sent as "ad_platform" with every revenue event
    TypeAds typeAds = kAllTypeAds;
    /// Whether the interstitial loop starts with the app (off unless the data file says so).
    bool loopOnStart = false;
    platform::HouseAdSettings network;  // the house-ad network's fill and failures
};

}  // namespace services
