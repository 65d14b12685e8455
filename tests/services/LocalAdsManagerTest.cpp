// The local ad service keeps the request contract: an interstitial goes on before the
// call returns; a rewarded video grants only after its countdown in real time, and
// never when rewarded ads are unavailable.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/ServiceRequests.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/QaHooks.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvents.h"
#include "platform/Preferences.h"
#include "platform/TestFolder.h"
#include "services/LocalAdsManager.h"
#include "services/LocalServices.h"
#include "services/RewardedVideoPanel.h"

namespace services {
namespace {

constexpr float kStep = 1.f / 60;
constexpr float kVideoSeconds = 2.f;

// The world is declared before the services made from it, so it is destroyed after them. Requests
// go in through core::RequestRewarded or the ad service itself; results come back through the
// rewards counter, the panel and the journal.
class LocalAdsManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.SetTimeScale(0.f);  // rewarded videos play over frozen popups
        world.Frame(kStep);
    }
    // Steps whole frames until the summed time reaches the target, so a run can overshoot by up to
    // about one frame. The tests keep their checks at least 0.05 s away from a deadline for that
    // reason.
    void Run(float seconds) {
        for (float t = 0.f; t < seconds; t += kStep) world.Frame(kStep);
    }
    [[nodiscard]] const RewardedVideoPanel& Panel() const { return *services.ads.panel; }
    /// The "ads" journal entries since the last call.
    [[nodiscard]] nlohmann::json Journal() {
        nlohmann::json state;
        qa.FillState(state);
        // Falls back to an empty array when the state holds no "ads" key. Since a call returns
        // just what is new, a test that needs several entries must keep the result of one call.
        return state.value("ads", nlohmann::json::array());
    }

    engine::QaHooks qa;
    engine::World world;
    LocalServices services = CreateLocalServices(world, true, kVideoSeconds);
    int rewards = 0;
};

TEST_F(LocalAdsManagerTest, IsTheLiveServiceAndOutlivesTheScene) {
    EXPECT_EQ(core::AdsManager::Instance(), &services.ads);
    EXPECT_EQ(services.object.name(), "Services");
    EXPECT_TRUE(world.IsKeptOnLoad(services.object));
}

TEST_F(LocalAdsManagerTest, AnInterstitialGoesOnBeforeTheCallReturns) {
    bool done = false;
    services.ads.ShowInterstitial([&done] { done = true; }, "Using_Bomb", true);
    // No frame has run since the request, so the callback can only have come from inside the call.
    EXPECT_TRUE(done);
    EXPECT_FALSE(Panel().isOpen());
    // The outer braces make an array and the inner pairs one object, so this also checks that
    // there is exactly one entry. It reads shown false although the callback ran: the game goes
    // on, but no ad was on screen.
    const nlohmann::json expected = {{{"kind", "interstitial"},
                                      {"placement", "Using_Bomb"},
                                      {"ignoreCapping", true},
                                      {"shown", false}}};
    EXPECT_EQ(Journal(), expected);
}

TEST_F(LocalAdsManagerTest, ARewardedVideoGrantsAfterItsCountdownInRealTime) {
    core::RequestRewarded([this] { ++rewards; }, "Revive_Button");
    ASSERT_TRUE(Panel().isOpen());
    EXPECT_TRUE(services.ads.rewardedShowing());
    EXPECT_EQ(Panel().countdown().text, "2");
    // The time scale is 0 here, so a countdown on scaled time would still read 2. After 1.1 s
    // about 0.9 s are left and the text reads 1.
    Run(1.1f);
    EXPECT_EQ(Panel().countdown().text, "1");
    // 1.1 + 0.8 = 1.9 s, just short of the 2 s video; the next 0.15 s bring it to 2.05 s and the
    // grant.
    Run(0.8f);
    EXPECT_EQ(rewards, 0);
    Run(0.15f);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(Panel().isOpen());
    // Longer than a whole video, so a countdown that started over or fired again would show up as
    // a second reward.
    Run(3.f);
    EXPECT_EQ(rewards, 1) << "granted once";
    EXPECT_EQ(Journal()[0]["shown"], true);
}

TEST_F(LocalAdsManagerTest, TheVideoTakesEveryTouch) {
    core::RequestRewarded([this] { ++rewards; }, "Revive_Button");
    // Samples one point of the screen. The hit has to be the panel's backdrop, which keeps the
    // touch from reaching what lies beneath.
    const engine::GameObject* hit = engine::RaycastUi(world, {540.f, 1700.f});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "Backdrop");
}

TEST_F(LocalAdsManagerTest, UnavailableRewardedAdsNeverGrant) {
    engine::test::LogCapture log;
    services.ads.SetRewardedAvailable(false);
    core::RequestRewarded([this] { ++rewards; }, "Watch_Bomb_Popup");
    EXPECT_FALSE(Panel().isOpen());
    // Waits out more than a full video, so a grant that was merely delayed would be caught too.
    Run(kVideoSeconds + 1.f);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(log.Has(engine::log::Level::Info, "no rewarded ad ready for Watch_Bomb_Popup"));
    EXPECT_EQ(Journal()[0]["shown"], false);

    // Turning availability back on revives nothing: the refused request is gone and a new one is
    // needed. A count of 2 at the end would mean that the first had been kept.
    services.ads.SetRewardedAvailable(true);
    core::RequestRewarded([this] { ++rewards; }, "Watch_Bomb_Popup");
    Run(kVideoSeconds + 0.1f);
    EXPECT_EQ(rewards, 1) << "a second press asks again";
}

TEST_F(LocalAdsManagerTest, ASecondRequestDuringAVideoIsIgnored) {
    core::RequestRewarded([this] { ++rewards; }, "Revive_Button");
    Run(1.f);
    // Adds 10 rather than 1 so that the total tells who was paid: 1 is the first request alone, 10
    // the second alone, 11 both.
    core::RequestRewarded([this] { rewards += 10; }, "Revive_Button");
    // 3.1 s after the first request and 2.1 s after the second, so a video restarted by the second
    // would have finished as well.
    Run(kVideoSeconds + 0.1f);
    EXPECT_EQ(rewards, 1);
}

TEST_F(LocalAdsManagerTest, ASceneChangeDropsTheRewardOfTheOldScene) {
    // An empty scene is enough: the load needs a registered target, and the services object is
    // kept across it.
    world.scenes().Register(1, [](engine::World&) {});
    core::RequestRewarded([this] { ++rewards; }, "Revive_Button");
    Run(0.5f);
    ASSERT_TRUE(world.scenes().LoadScene(1));
    // 0.5 + 2 = 2.5 s since the request, past the point where the reward would have come.
    Run(kVideoSeconds);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(Panel().isOpen());
    EXPECT_FALSE(services.ads.rewardedShowing());
}

TEST_F(LocalAdsManagerTest, BannerAndMRecKeepTheirVisibility) {
    services.ads.ShowBanner();
    services.ads.ShowMRec();
    services.ads.HideMRec();
    EXPECT_TRUE(services.ads.bannerVisible());
    EXPECT_FALSE(services.ads.mrecVisible());
    // Read once and kept, because a second call would no longer return these entries. Hiding
    // writes an entry of its own, with the same kind and shown false.
    const nlohmann::json journal = Journal();
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_EQ(journal[0]["kind"], "banner");
    EXPECT_EQ(journal[2]["kind"], "mrec");
    EXPECT_EQ(journal[2]["shown"], false);
}

TEST_F(LocalAdsManagerTest, NoAdsBoughtKeepsTheBannerAway) {
    platform::testing::TestFolder folder;
    // The store is never handed to the ad service, which finds it by itself once it exists. As a
    // local it is gone again before the fixture's services are.
    platform::Preferences prefs(folder.path());
    prefs.SetInt("NoAds", 1);
    services.ads.ShowBanner();
    EXPECT_FALSE(services.ads.bannerVisible());
}

TEST_F(LocalAdsManagerTest, CountsOpenGamesFromThePreferences) {
    // Three stages that must stay in this order: no store, a store without the key, and a stored
    // count. The first two both read as 0.
    EXPECT_EQ(services.ads.CountOpenGame(), 0) << "no preference store";
    platform::testing::TestFolder folder;
    platform::Preferences prefs(folder.path());
    EXPECT_EQ(services.ads.CountOpenGame(), 0) << "no key yet";
    prefs.SetInt("CountOpenGame", 4);
    EXPECT_EQ(services.ads.CountOpenGame(), 4);
}

// Uses no fixture, so no service has been created. The first check also depends on earlier tests
// having cleared the instance when their world went away.
TEST(ServiceRequestsTest, WithoutServicesRequestsDoNothing) {
    ASSERT_EQ(core::AdsManager::Instance(), nullptr);
    bool granted = false;
    core::RequestInterstitial("Home_Button", false);
    core::RequestRewarded([&granted] { granted = true; }, "Revive_Button");
    EXPECT_FALSE(granted);
}

}  // namespace
}  // namespace services
