// The ad service on the house-ad network: the interstitial gate, the rewarded funnel,
// retries after load failures, banner and medium rectangle with "NoAds", app-open ads
// on a cold start and on resume, revenue and the interstitial loop.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/LogCapture.h"
#include "engine/World.h"
#include "platform/services/HouseAdNetwork.h"
#include "platform/files/Preferences.h"
#include "platform/files/SaveStore.h"
#include "platform/files/TestFolder.h"
#include "services/AdsManager.h"
#include "services/HouseAdOverlay.h"
#include "services/HouseAdService.h"
#include "engine/GameObject.h"
#include "engine/CaseName.h"

namespace services {
namespace {

using engine::test::PrintTo;  // cases print as their names

using platform::AdFormat;

constexpr float kFrame = 1.f / 60.f;

// Each format gets its own id so that results can be told apart. Start-up takes no time and a load
// 0.1 s, which keeps the waits in the tests short.
AdsSettings TestSettings() {
    AdsSettings s;
    s.interstitialAdUnitId = "00000000000000a1";
    s.rewardedAdUnitId = "00000000000000a2";
    s.bannerAdUnitId = "00000000000000a3";
    s.mrecAdUnitId = "00000000000000a4";
    s.appOpenAdUnitId = "00000000000000a5";
    s.providerName = "TestMediation";
    s.network.initDelaySeconds = 0.0;
    s.network.loadDelaySeconds = 0.1;
    return s;
}

// Builds the ad service on the house-ad network and records what its hooks report. A test prepares
// stored preferences first, then calls Make or MakeReady, then moves time with Run. Run moves the
// world's clock, while utc is a separate clock that stands still until a test moves it.
class AdsManagerTest : public ::testing::Test {
  protected:
    void Make(std::int32_t previousOpenCount = 0, AdsSettings settings = TestSettings()) {
        // A count of 0 leaves the key unwritten, as on a first start.
        if (previousOpenCount > 0) prefs.SetInt("CountOpenGame", previousOpenCount);
        engine::GameObject& object = world.CreateObject("Services", nullptr, false);
        HouseAdService s = AddHouseAdService(object, settings);
        object.SetActive(true);
        ads = &s.ads;
        overlay = &s.overlay;
        // Tests need the concrete network to change its settings and read what is on screen. The
        // cast gives null if the mediation is of another type.
        network = dynamic_cast<platform::HouseAdNetwork*>(ads->mediation());
        // The hooks go in before the first frame runs, so what happens in the frames is recorded
        // from the beginning.
        ads->hooks.utcNow = [this] { return utc; };
        ads->hooks.attributionEvent = [this](const std::string& e) { attribution.push_back(e); };
        ads->hooks.logAdsEvent = [this](const std::string& e, const std::string& p,
                                        const std::string&) { analytics.push_back(e + ":" + p); };
        ads->hooks.logAdImpression = [this](const AdImpression& i) { impressions.push_back(i); };
        ads->hooks.toast = [this](const std::string& m) { toasts.push_back(m); };
    }
    void Run(float seconds) {
        // Steps of one frame let timers, loads and continuations pass in their usual order; the
        // end may overshoot by up to about one frame.
        for (float t = 0.f; t < seconds; t += kFrame) world.Frame(kFrame);
    }
    /// Made, initialized and with every ad kind loaded.
    void MakeReady(std::int32_t previousOpenCount = 0) {
        Make(previousOpenCount);
        Run(2.f);
    }
    [[nodiscard]] bool Showing(AdFormat f) const {
        return network->showing() && network->showingFormat() == f;
    }

    // Declared first so that the folder outlives the stores that work in it.
    platform::testing::TestFolder folder;
    platform::Preferences prefs{folder.path()};
    platform::SaveStore save{folder.path()};
    engine::test::LogCapture log;
    engine::World world;
    UtcTime utc{std::chrono::seconds{1'800'000'000}};
    AdsManager* ads = nullptr;
    HouseAdOverlay* overlay = nullptr;
    platform::HouseAdNetwork* network = nullptr;
    std::vector<std::string> attribution;
    std::vector<std::string> analytics;
    std::vector<AdImpression> impressions;
    std::vector<std::string> toasts;
};

struct GateCase {
    const char* name;
    bool showedRating;
    bool noAds;
    float closedSecondsAgo;  // < 0: no full-screen ad closed yet
    bool ignoreCapping;
    bool shown;
};

class InterstitialGate : public AdsManagerTest, public ::testing::WithParamInterface<GateCase> {};

// Three things can stop an interstitial here: the rating flag not set, NoAds, and a full-screen ad
// closed too recently. ignoreCapping lifts the last one alone, as RatingNotShown and NoAds still
// refuse with it set.
TEST_P(InterstitialGate, ShowsOnlyWhenRatedPacedAndAllowed) {
    const GateCase& c = GetParam();
    save.SetBool("IS_SHOWED_RATING", c.showedRating);
    if (c.noAds) prefs.SetInt("NoAds", 1);
    MakeReady();
    // The closing time is written straight into the field. At about 2 s of world time, ten seconds
    // ago becomes about -8, so the gate sees a gap of 10. Without this the field keeps its
    // never-closed value and the capping is passed.
    if (c.closedSecondsAgo >= 0.f)
        ads->_timeCloseIntersAds = static_cast<float>(world.time()) - c.closedSecondsAgo;
    bool done = false;
    ads->ShowInterstitial([&] { done = true; }, "Home_Button", c.ignoreCapping);
    EXPECT_EQ(done, !c.shown) << "a skipped request goes on before the call returns";
    EXPECT_EQ(log.Has(engine::log::Level::Info, "miss time"), !c.shown);
    Run(0.1f);
    EXPECT_EQ(Showing(AdFormat::Interstitial), c.shown);
    if (!c.shown) return;
    EXPECT_FALSE(ads->_isCanShowAOAWhenBackToGame);
    // Together with the 0.1 s above this reaches 1.8 s, short of the 2 s; the next 0.3 s passes it
    // at 2.1 s.
    Run(HouseAdOverlay::kCloseAfterSeconds - 0.3f);
    EXPECT_FALSE(overlay->closeButtonShown()) << "the close button waits 2 real seconds";
    Run(0.3f);
    ASSERT_TRUE(overlay->closeButtonShown());
    overlay->Close();
    Run(0.1f);
    EXPECT_TRUE(done) << "the continuation runs once the ad has closed";
    EXPECT_NEAR(ads->_timeCloseIntersAds, world.time(), 0.2);
    EXPECT_TRUE(ads->_isCanShowAOAWhenBackToGame);
    EXPECT_EQ(attribution,
              (std::vector<std::string>{"af_inters_ad_eligible", "af_inters_api_called",
                                        "af_inters_displayed"}));
    ASSERT_EQ(impressions.size(), 1u);
    const AdImpression& i = impressions[0];
    EXPECT_EQ(i.ad_platform, "TestMediation");
    EXPECT_EQ(i.ad_source, "House");
    EXPECT_EQ(i.ad_unit_name, "00000000000000a1");
    EXPECT_EQ(i.ad_format, "INTER");
    EXPECT_DOUBLE_EQ(i.value,
                     platform::HouseAdNetwork::RevenuePerImpression(AdFormat::Interstitial));
    EXPECT_EQ(i.currency, "USD");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InterstitialGate,
    ::testing::Values(GateCase{"RatingNotShown", false, false, -1.f, true, false},
                      GateCase{"FirstRequestPassesCapping", true, false, -1.f, false, true},
                      GateCase{"ClosedTenSecondsAgo", true, false, 10.f, false, false},
                      GateCase{"IgnoreCappingWaivesIt", true, false, 10.f, true, true},
                      GateCase{"CappingTimeOver", true, false, 31.f, false, true},
                      GateCase{"NoAds", true, true, -1.f, true, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(AdsManagerTest, RewardComesOnlyAfterTheCountdown) {
    MakeReady();
    int rewards = 0;
    ads->ShowRewarded([&] { ++rewards; }, "Revive_Button");
    // Half a second before the countdown's end there is no reward; the next 0.7 s goes 0.2 s past
    // it.
    Run(HouseAdOverlay::kRewardSeconds - 0.5f);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(ads->_isCanShowAOAWhenBackToGame);
    Run(0.7f);
    EXPECT_TRUE(overlay->rewardGranted());
    EXPECT_EQ(rewards, 0) << "the game is paused behind the ad: its events wait";
    EXPECT_TRUE(world.suspended());
    overlay->Close();
    Run(0.1f);
    EXPECT_FALSE(world.suspended());
    EXPECT_EQ(rewards, 1) << "once the game runs again";
    EXPECT_NEAR(ads->_timeCloseIntersAds, world.time(), 0.2)
        << "a rewarded ad restarts the capping";
    EXPECT_EQ(analytics, (std::vector<std::string>{"rewarded_ad_eligible:Revive_Button",
                                                   "rewarded_api_called:Revive_Button",
                                                   "rewarded_ad_displayed:Revive_Button"}));
    // Showing used up the loaded ad, so readiness here means that a new one was fetched.
    Run(1.f);
    EXPECT_TRUE(network->IsAdReady(AdFormat::Rewarded, ads->RewardedAdUnitId)) << "reloaded";
}

TEST_F(AdsManagerTest, ARewardedAdClosedEarlyGrantsNothing) {
    MakeReady();
    int rewards = 0;
    ads->ShowRewarded([&] { ++rewards; }, "Watch_Bomb_Popup");
    // The close button appears before the reward countdown ends, so the ad can be left without
    // earning anything.
    Run(HouseAdOverlay::kCloseAfterSeconds + 0.2f);
    overlay->Close();
    // Waiting out the full countdown afterwards shows that it does not run on behind a closed ad.
    Run(HouseAdOverlay::kRewardSeconds);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(network->showing());
    EXPECT_TRUE(ads->_isCanShowAOAWhenBackToGame);
}

TEST_F(AdsManagerTest, NoRewardedAdReadyOnlyReportsEligibility) {
    AdsSettings s = TestSettings();
    // The network still comes up, but at a fill rate of 0 no load brings an ad.
    s.network.fillRate = 0.0;
    Make(0, s);
    Run(2.f);
    bool rewarded = false;
    ads->ShowRewarded([&] { rewarded = true; }, "Reward_Spin");
    Run(HouseAdOverlay::kRewardSeconds + 1.f);
    EXPECT_FALSE(rewarded);
    // The api_called event is missing, because it belongs to a request that found an ad ready.
    EXPECT_EQ(attribution, std::vector<std::string>{"af_rewarded_ad_eligible"});
    EXPECT_EQ(analytics, std::vector<std::string>{"rewarded_ad_eligible:Reward_Spin"});
    // The flag is cleared by the request itself, not by an ad appearing.
    EXPECT_FALSE(ads->_isCanShowAOAWhenBackToGame) << "stays false until a later ad ends";
    EXPECT_EQ(toasts, std::vector<std::string>{"Video not ready yet"}) << "the player is told";
}

// An offer or the breakthrough freezes the game right after a video: the next video still
// loads, on the real clock, and a press before it has loaded says so.
TEST_F(AdsManagerTest, TheNextVideoLoadsWhileTheGameIsFrozen) {
    MakeReady();
    ads->ShowRewarded([] {}, "Watch_Bomb_Popup");
    Run(HouseAdOverlay::kRewardSeconds + 0.2f);
    overlay->Close();
    // One frame is enough to deliver the close but too short for the reload, so the press below
    // comes too early.
    Run(kFrame);
    world.SetTimeScale(0.f);
    ads->ShowRewarded([] {}, "Watch_Double_Popup");
    EXPECT_EQ(toasts, std::vector<std::string>{"Video not ready yet"});
    Run(AdsManager::kReloadDelaySeconds + 0.3f);
    ASSERT_TRUE(network->IsAdReady(AdFormat::Rewarded, ads->RewardedAdUnitId));
    int rewards = 0;
    ads->ShowRewarded([&] { ++rewards; }, "Watch_Double_Popup");
    Run(HouseAdOverlay::kRewardSeconds + 0.2f);
    overlay->Close();  // the reward reaches the game once it runs again
    Run(kFrame);
    EXPECT_EQ(rewards, 1);
    // Still one: the second press found a loaded video and raised no message.
    EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(AdsManagerTest, DisplayFailuresReloadAndOnlyTheInterstitialGoesOn) {
    save.SetBool("IS_SHOWED_RATING", true);
    MakeReady();
    // Switched on after loading, so both ads count as ready and fail at the moment of showing.
    network->settings().displayFail = true;
    int interstitialDone = 0;
    bool rewarded = false;
    ads->ShowInterstitial([&] { ++interstitialDone; }, "End_Game", false);
    ads->ShowRewarded([&] { rewarded = true; }, "Revive_Button");
    EXPECT_EQ(interstitialDone, 0);
    Run(0.1f);
    EXPECT_EQ(interstitialDone, 1) << "runs once the display failed";
    EXPECT_FALSE(rewarded);
    EXPECT_TRUE(ads->_isCanShowAOAWhenBackToGame);
    // A failed display must not start the capping, or the next interstitial would be held back for
    // an ad nobody saw.
    EXPECT_EQ(ads->_timeCloseIntersAds, AdsManager::kNeverClosed) << "nothing was closed";
    network->settings().displayFail = false;
    Run(AdsManager::kReloadDelaySeconds + 0.3f);
    EXPECT_TRUE(network->IsAdReady(AdFormat::Interstitial, ads->InterstitialAdUnitId));
    EXPECT_TRUE(network->IsAdReady(AdFormat::Rewarded, ads->RewardedAdUnitId));
    EXPECT_EQ(interstitialDone, 1);
}

TEST_F(AdsManagerTest, ATimedOutNetworkIsStartedAgainWhenTheConnectionReturns) {
    AdsSettings s = TestSettings();
    s.network.initDelaySeconds = 1e9;  // never comes up by itself
    Make(0, s);
    ads->hooks.checkInternet = [] { return true; };
    Run(1.f);
    ASSERT_FALSE(network->IsInitialized());
    bool done = false;
    save.SetBool("IS_SHOWED_RATING", true);
    ads->ShowInterstitial([&] { done = true; }, "Start_Button", false);
    // With the network down the game is not held up: the continuation runs within the call.
    EXPECT_TRUE(done);
    EXPECT_TRUE(log.Has(engine::log::Level::Info, "ad not ready"));
    network->settings().initDelaySeconds = 0.0;
    ads->TryInitAndRequestAd();  // not up yet: a second start is harmless
    Run(2.f);
    EXPECT_TRUE(network->IsInitialized());
    EXPECT_TRUE(network->IsAdReady(AdFormat::Interstitial, ads->InterstitialAdUnitId));
}

TEST_F(AdsManagerTest, LoadFailuresRetryAfterGrowingDelays) {
    AdsSettings s = TestSettings();
    s.network.loadFail = true;
    // Loads fail without delay, so the time between two failures is the retry delay alone.
    s.network.loadDelaySeconds = 0.0;
    Make(0, s);
    std::vector<double> inter, banner;
    network->Events(AdFormat::Interstitial)
        .loadFailed.Subscribe(
            [&](const std::string&, const platform::AdError&) { inter.push_back(world.time()); });
    network->Events(AdFormat::Banner)
        .loadFailed.Subscribe(
            [&](const std::string&, const platform::AdError&) { banner.push_back(world.time()); });
    // The waits add up to 190 s, and the extra second lets the last retry fail. The first attempt
    // and seven retries make eight failures.
    Run(2.f + 4.f + 8.f + 16.f + 32.f + 64.f + 64.f + 1.f);
    // The delay doubles with each failure, 2, 4, 8 and so on, and stays at 64 from the sixth.
    const std::vector<double> expected{2, 4, 8, 16, 32, 64, 64};
    for (const auto* times : {&inter, &banner}) {
        ASSERT_EQ(times->size(), expected.size() + 1) << "one reload for each failure";
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR((*times)[i + 1] - (*times)[i], expected[i], 0.1) << "failure " << i + 1;
    }
    EXPECT_EQ(ads->_interstitialRetryAttempt, 8);
    network->settings().loadFail = false;
    // The eighth failure came about 1 s ago and waits 64 s, so 65 s covers the next, successful
    // load.
    Run(65.f);
    EXPECT_EQ(ads->_interstitialRetryAttempt, 0) << "a successful load starts over";
    EXPECT_EQ(ads->_bannerRetryAttempt, 0);
    EXPECT_EQ(AdsManager::RetryDelay(1), 2.f);
}

struct BoxCase {
    const char* name;
    bool noAds;
};

class BoxAds : public AdsManagerTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoxAds, BannerAndMRecShowUnlessNoAds) {
    if (GetParam().noAds) prefs.SetInt("NoAds", 1);
    MakeReady();
    ads->ShowBanner();
    ads->ShowMRec();
    Run(0.1f);
    EXPECT_EQ(network->bannerOnScreen(), !GetParam().noAds);
    EXPECT_EQ(network->mrecOnScreen(), !GetParam().noAds);
    EXPECT_EQ(impressions.size(), GetParam().noAds ? 0u : 2u);
    // With NoAds nothing is on screen here, so hiding must also work on boxes that were never
    // shown.
    ads->HideBanner();
    ads->HideMRec();
    EXPECT_FALSE(network->bannerOnScreen());
    EXPECT_FALSE(network->mrecOnScreen());
}

INSTANTIATE_TEST_SUITE_P(Cases, BoxAds,
                         ::testing::Values(BoxCase{"Allowed", false}, BoxCase{"NoAds", true}),
                         [](const auto& p) { return std::string(p.param.name); });

// RemoveAds sets the NoAds state that stops ShowMRec, but does not hide a banner already up; a
// caller wanting it gone must call HideBanner.
TEST_F(AdsManagerTest, RemoveAdsKeepsABoxOnScreenButStopsTheNext) {
    MakeReady();
    ads->ShowBanner();
    Run(0.1f);
    ads->RemoveAds();
    EXPECT_TRUE(ads->IsNoAds());
    EXPECT_TRUE(network->bannerOnScreen());
    ads->ShowMRec();
    Run(0.1f);
    EXPECT_FALSE(network->mrecOnScreen());
}

struct ColdStartCase {
    std::int32_t previousOpens;
    bool shown;
};
void PrintTo(const ColdStartCase& c, std::ostream* os) {
    *os << c.previousOpens << " opens before";
}

class ColdStart : public AdsManagerTest, public ::testing::WithParamInterface<ColdStartCase> {};

// Making the service counts the start: with 0 earlier starts the count is 1 and no ad comes, with
// 1 it is 2 and the ad shows.
TEST_P(ColdStart, AppOpenAdFromTheSecondStartOn) {
    MakeReady(GetParam().previousOpens);
    EXPECT_EQ(ads->CountOpenGame(), GetParam().previousOpens + 1);
    // The file is read directly, because the value in memory would not show that it was written.
    std::ifstream file(folder / "prefs.json");
    EXPECT_EQ(nlohmann::json::parse(file).at("CountOpenGame"), GetParam().previousOpens + 1)
        << "saved at once";
    // True on the first start as well, so it is ShowAOA that holds the ad back there.
    ASSERT_TRUE(ads->IsCanShowAOA());
    ads->ShowAOA(true);
    Run(0.1f);
    EXPECT_EQ(Showing(AdFormat::AppOpen), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, ColdStart,
                         ::testing::Values(ColdStartCase{0, false}, ColdStartCase{1, true},
                                           ColdStartCase{5, true}));

// lastAppOpenClosedAgo is measured back from the moment of resuming, not from the pause.
struct ResumeCase {
    const char* name;
    double pausedSeconds;
    bool afterInterstitialRequest;  // a request whose ad is still on screen
    double lastAppOpenClosedAgo;    // at the resume; < 0: none closed yet
    bool shown;
};

class Resume : public AdsManagerTest, public ::testing::WithParamInterface<ResumeCase> {};

// A pause threshold of 15 s and an app-open capping of 30 s, counted to the microsecond.
TEST_P(Resume, AppOpenAdAfterALongEnoughPause) {
    const ResumeCase& c = GetParam();
    save.SetBool("IS_SHOWED_RATING", true);
    MakeReady();
    if (c.afterInterstitialRequest) ads->ShowInterstitial([] {}, "Start_Button", false);
    // No frame runs between pause and resume: the length of the pause is measured on utc, which is
    // moved by hand.
    ads->OnApplicationPause(true);
    utc += std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::duration<double>(c.pausedSeconds));
    if (c.lastAppOpenClosedAgo >= 0.0)
        ads->_timeCloseAds = utc - std::chrono::duration_cast<std::chrono::microseconds>(
                                       std::chrono::duration<double>(c.lastAppOpenClosedAgo));
    ads->OnApplicationPause(false);
    Run(0.1f);
    EXPECT_EQ(Showing(AdFormat::AppOpen), c.shown);
    if (!c.shown) return;
    Run(HouseAdOverlay::kCloseAfterSeconds);
    overlay->Close();
    Run(0.1f);
    EXPECT_EQ(ads->_timeCloseAds, utc);
}

// 15.0 and 30.0 just pass, so both limits are inclusive. 14.7 and 29.7 must fail, which they would
// not if the time were rounded to the nearest whole second.
INSTANTIATE_TEST_SUITE_P(
    Cases, Resume,
    ::testing::Values(ResumeCase{"TenSeconds", 10.0, false, -1.0, false},
                      ResumeCase{"JustShortOfTheThreshold", 14.7, false, -1.0, false},
                      ResumeCase{"AtTheThreshold", 15.0, false, -1.0, true},
                      ResumeCase{"TwentySeconds", 20.0, false, -1.0, true},
                      ResumeCase{"DuringAnInterstitial", 20.0, true, -1.0, false},
                      ResumeCase{"JustInsideTheCapping", 20.0, false, 29.7, false},
                      ResumeCase{"CappingOver", 20.0, false, 30.0, true}),
    [](const auto& p) { return std::string(p.param.name); });

// The loop asks for an interstitial 30 s after its start and raises the event with true at 30 - 3
// = 27 s. When the ad has closed, the event comes with false and the loop starts over.
TEST_F(AdsManagerTest, TheLoopWarnsThreeSecondsBeforeItsInterstitial) {
    save.SetBool("IS_SHOWED_RATING", true);
    MakeReady();
    std::vector<std::pair<bool, double>> warnings;
    const auto token = AdsManager::OnPrepareShowLoopIntersAds.Subscribe(
        [&](bool show) { warnings.emplace_back(show, world.time()); });
    const double start = world.time();
    ads->StartLoopIntersAds();
    Run(29.5f);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].first);
    EXPECT_NEAR(warnings[0].second - start, 27.0, 0.05);
    EXPECT_FALSE(network->showing());
    Run(1.f);
    EXPECT_TRUE(Showing(AdFormat::Interstitial)) << "the request comes 30 s after the start";
    Run(HouseAdOverlay::kCloseAfterSeconds);
    overlay->Close();
    Run(0.1f);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_FALSE(warnings[1].first);
    EXPECT_TRUE(ads->IsRunning(ads->_coLoopIntersAds)) << "restarted by the continuation";
    ads->StopLoopIntersAds();
    EXPECT_FALSE(ads->IsRunning(ads->_coLoopIntersAds));
    // The event is static and the handler refers to a local vector, so it must be removed before
    // the test ends.
    AdsManager::OnPrepareShowLoopIntersAds.Unsubscribe(token);
}

}  // namespace
}  // namespace services
