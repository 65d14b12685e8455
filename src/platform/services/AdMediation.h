#pragma once
// The ad mediation SDK as the game sees it: initialization with an SDK key and a user
// id; interstitial, rewarded and app-open ads (load, is-ready, show); a banner and a
// medium rectangle (create, show, hide); and the events of each format, revenue
// included. Events are queued by the SDK and delivered by Poll() on the calling thread,
// which is the game's main thread.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/Signal.h"

namespace platform {

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner, MRec };
inline constexpr std::size_t kAdFormatCount = 5;

/// The SDK's own name of a format, as reported in AdInfo::format ("INTER", "REWARDED", ...).
[[nodiscard]] std::string_view AdFormatName(AdFormat format);

enum class AdPosition { BottomCenter, Centered };

/// What every event carries about the ad.
struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string placement;
    std::string format;
    double revenue = 0.0;  // US dollars
};

struct AdError {
    int code = 0;
    std::string message;
};

/// The callbacks of one format; the first argument of each is the ad unit id.
struct AdEvents {
    engine::Signal<const std::string&, const AdInfo&> loaded;
    engine::Signal<const std::string&, const AdError&> loadFailed;
    engine::Signal<const std::string&, const AdInfo&> displayed;
    engine::Signal<const std::string&, const AdError&, const AdInfo&> displayFailed;
    engine::Signal<const std::string&, const AdInfo&> clicked;
    engine::Signal<const std::string&, const AdInfo&> hidden;
    engine::Signal<const std::string&, const AdInfo&> rewardReceived;
    engine::Signal<const std::string&, const AdInfo&> revenuePaid;
    engine::Signal<const std::string&, const AdInfo&> expanded;
    engine::Signal<const std::string&, const AdInfo&> collapsed;
};

class AdMediation {
  public:
    virtual ~AdMediation() = default;
    AdMediation() = default;
    AdMediation(const AdMediation&) = delete;
    AdMediation& operator=(const AdMediation&) = delete;

    /// Raised once the SDK is up after Initialize().
    engine::Signal<> initialized;
    [[nodiscard]] AdEvents& Events(AdFormat format) {
        return events_[static_cast<std::size_t>(format)];
    }

    virtual void SetSdkKey(std::string key) = 0;
    virtual void SetUserId(std::string userId) = 0;
    virtual void Initialize() = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;

    // Interstitial, rewarded and app-open ads.
    virtual void LoadAd(AdFormat format, const std::string& adUnitId) = 0;
    [[nodiscard]] virtual bool IsAdReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void ShowAd(AdFormat format, const std::string& adUnitId) = 0;

    // The banner: created once (it loads itself), then shown and hidden.
    virtual void CreateBanner(const std::string& adUnitId, AdPosition position) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, std::string_view key,
                                         std::string_view value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) = 0;
    virtual void SetBannerWidth(const std::string& adUnitId, float widthPx) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    // The medium rectangle.
    virtual void CreateMRec(const std::string& adUnitId, AdPosition position) = 0;
    virtual void ShowMRec(const std::string& adUnitId) = 0;
    virtual void HideMRec(const std::string& adUnitId) = 0;

    /// Advances the SDK to `realSeconds` (a clock that runs while the game is frozen) and
    /// delivers the queued events, in the order they happened.
    virtual void Poll(double realSeconds) = 0;

  private:
    std::array<AdEvents, kAdFormatCount> events_;
};

}  // namespace platform
