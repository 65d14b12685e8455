#pragma once
// The local ad network: every ad is a house ad for this game, drawn by the game itself
// through a HouseAdPresenter. No network is needed. Loads take a delay on the real clock
// and may be refused by the fill rate or a forced failure; shows may be forced to fail,
// so that every failure path of the ad service can be played. Events are sent in the
// order a real network sends them: loaded / load failed; displayed, revenue paid,
// (clicked), (reward received), hidden; or display failed.
#include <cstdint>
#include <deque>
#include <vector>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <utility>

#include "platform/services/AdMediation.h"
#include "platform/services/HouseAdPresenter.h"

namespace platform {

struct HouseAdSettings {
    double fillRate = 1.0;          // 0..1: share of loads that get an ad
    bool loadFail = false;          // every load fails (as with no connection)
    bool displayFail = false;       // every show fails
    double loadDelaySeconds = 1.0;  // real seconds from a load request to its answer
    double initDelaySeconds = 0.2;  // real seconds from Initialize() to "initialized"
    std::uint32_t seed = 1;         // of the fill draws
    std::string clickUrl;           // the advertised destination a click opens (none if empty)
};

class HouseAdNetwork final : public AdMediation {
  public:
    static constexpr std::string_view kNetworkName = "House";
    /// Error codes sent with failures, as a real network numbers them.
    static constexpr int kNoFill = 204;
    static constexpr int kLoadFailed = -1;
    static constexpr int kNotReady = -23;
    static constexpr int kDisplayFailed = -24;

    explicit HouseAdNetwork(HouseAdSettings settings = {});

    /// Null: full-screen ads close at once (no screen, as in unit tests).
    void SetPresenter(HouseAdPresenter* presenter);
    [[nodiscard]] HouseAdSettings& settings() { return settings_; }
    [[nodiscard]] const HouseAdSettings& settings() const { return settings_; }
    /// US dollars paid for one impression of the format (a fixed eCPM / 1000).
    [[nodiscard]] static double RevenuePerImpression(AdFormat format);

    void SetSdkKey(std::string key) override { sdkKey_ = std::move(key); }
    void SetUserId(std::string userId) override { userId_ = std::move(userId); }
    void Initialize() override;
    [[nodiscard]] bool IsInitialized() const override { return initialized_; }

    void LoadAd(AdFormat format, const std::string& adUnitId) override;
    [[nodiscard]] bool IsAdReady(AdFormat format, const std::string& adUnitId) const override;
    void ShowAd(AdFormat format, const std::string& adUnitId) override;

    void CreateBanner(const std::string& adUnitId, AdPosition position) override;
    void SetBannerExtraParameter(const std::string& adUnitId, std::string_view key,
                                 std::string_view value) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) override;
    void SetBannerWidth(const std::string& adUnitId, float widthPx) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;

    void CreateMRec(const std::string& adUnitId, AdPosition position) override;
    void ShowMRec(const std::string& adUnitId) override;
    void HideMRec(const std::string& adUnitId) override;

    void Poll(double realSeconds) override;

    // For QA: what the network holds.
    [[nodiscard]] bool showing() const { return showing_; }
    [[nodiscard]] AdFormat showingFormat() const { return showingFormat_; }
    [[nodiscard]] bool bannerOnScreen() const { return banner_.onScreen; }
    [[nodiscard]] bool mrecOnScreen() const { return mrec_.onScreen; }

  private:
    enum class State { Empty, Loading, Ready };
    struct Slot {
        State state = State::Empty;
        double answerAt = 0.0;  // when a load is answered (real seconds)
        bool waitsForInit = false;
    };
    struct BoxAd {  // the banner or the medium rectangle
        std::string unit;
        Slot slot;
        bool created = false;
        bool wanted = false;  // shown by the game (appears once loaded)
        bool onScreen = false;
    };

    void StartLoad(Slot& slot);
    void AnswerLoads();
    void AnswerLoad(AdFormat format, const std::string& unit, Slot& slot);
    void UpdateBox(AdFormat format, BoxAd& box);
    void Present(AdFormat format, const std::string& unit);
    void Closed(AdFormat format, const std::string& unit);
    /// A press on an ad's call to action: the click event, then the advertised page.
    void Clicked(AdFormat format, const std::string& unit);
    void BoxClicked(AdFormat format);
    [[nodiscard]] AdInfo Info(AdFormat format, const std::string& unit) const;
    [[nodiscard]] bool Fills();
    /// Events wait in the queue until the next Poll, as a real SDK posts them to the main thread.
    void Post(std::function<void()> event) { queue_.push_back(std::move(event)); }

    HouseAdSettings settings_;
    HouseAdPresenter* presenter_ = nullptr;
    std::mt19937 random_;
    std::string sdkKey_;
    std::string userId_;
    bool initialized_ = false;
    bool initializing_ = false;
    double initAt_ = 0.0;
    double now_ = 0.0;
    std::map<std::pair<AdFormat, std::string>, Slot> fullScreen_;
    BoxAd banner_;
    BoxAd mrec_;
    bool showing_ = false;
    AdFormat showingFormat_ = AdFormat::Interstitial;
    std::vector<std::function<void()>> queue_;
    std::vector<std::function<void()>> delivering_;  // kept, so a poll allocates nothing
};

}  // namespace platform
