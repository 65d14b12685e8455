/*
 * Turns the "services"/"ads" and "localAds" sections into one AdsSettings. ReadAds drives it:
 * texts with a fixed format go through a helper that reads them with DataReader::String and then
 * checks length, characters or scheme, while numbers and flags rely on DataReader's own checks.
 * Both sections are required, and the first bad field ends the read with a DataError.
 */
#include "app/data/AdsData.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace app {

namespace {
constexpr float kMaxLoadDelaySeconds = 60.f;

// The cast keeps std::isalnum defined: a negative char, such as a byte of a UTF-8 letter, is
// outside the range it accepts.
[[nodiscard]] bool IsKeyChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
}
[[nodiscard]] bool IsLowerHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

std::string SdkKey(const DataReader& ads) {
    std::string key = ads.String("sdkKey");
    if (key.size() != services::AdsSettings::kSdkKeyLength ||
        !std::all_of(key.begin(), key.end(), IsKeyChar))
        ads.Fail("services.ads.sdkKey", "86 letters, digits, '_' or '-'");
    return key;
}

// `key` serves twice, as the field to read and as the end of the name in the error, so
// "mrecAdUnitId" is reported as "services.ads.mrecAdUnitId".
std::string AdUnitId(const DataReader& ads, const char* key) {
    std::string id = ads.String(key);
    if (id.size() != services::AdsSettings::kAdUnitIdLength ||
        !std::all_of(id.begin(), id.end(), IsLowerHex))
        ads.Fail(std::string("services.ads.") + key, "16 lowercase hexadecimal digits");
    return id;
}
/// The page a house ad's call to action opens: a web or store address, nothing that
/// could run a program or reach a local file.
std::string ClickUrl(const DataReader& local) {
    std::string url = local.String("clickUrl");
    const bool knownScheme =
        url.starts_with("https://") || url.starts_with("http://") || url.starts_with("market://");
    const bool plain = std::none_of(url.begin(), url.end(), [](char c) {
        return std::isspace(static_cast<unsigned char>(c)) != 0 ||
               std::iscntrl(static_cast<unsigned char>(c)) != 0;
    });
    if (!knownScheme || !plain)
        local.Fail("localAds.clickUrl", "an https://, http:// or market:// address without spaces");
    return url;
}
}  // namespace

services::AdsSettings ReadAds(const DataReader& root) {
    services::AdsSettings s;
    // The "services" reader can be a temporary, since the nested reader points into the JSON
    // document, not into its parent.
    const DataReader ads = root.Object("services").Object("ads");
    s.sdkKey = SdkKey(ads);
    s.bannerAdUnitId = AdUnitId(ads, "bannerAdUnitId");
    s.interstitialAdUnitId = AdUnitId(ads, "interstitialAdUnitId");
    s.rewardedAdUnitId = AdUnitId(ads, "rewardedAdUnitId");
    s.mrecAdUnitId = AdUnitId(ads, "mrecAdUnitId");
    s.appOpenAdUnitId = AdUnitId(ads, "appOpenAdUnitId");
    s.providerName = ads.String("providerName");

    const DataReader local = root.Object("localAds");
    s.network.fillRate = local.Float("fillRate", 0.f, 1.f);
    s.network.loadFail = local.Bool("loadFail");
    s.network.displayFail = local.Bool("displayFail");
    s.network.loadDelaySeconds = local.Float("loadDelaySeconds", 0.f, kMaxLoadDelaySeconds);
    s.loopOnStart = local.Bool("loopInterstitials");
    s.network.clickUrl = ClickUrl(local);
    return s;
}

}  // namespace app
