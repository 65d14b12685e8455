// The house-ad network answers loads after its delay, refuses them by fill rate or a
// forced failure, and sends each ad's events in the order a real network does.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/HouseAdNetwork.h"
#include "platform/services/StoreReview.h"
#include "engine/CaseName.h"

namespace platform {
namespace {

using engine::test::PrintTo;  // cases print as their names

constexpr const char* kUnit = "00000000000000b1";

/// Keeps the card's callbacks so the test can press its buttons.
class FakeScreen final : public HouseAdPresenter {
  public:
    // Holds the latest card only: a new presentation replaces the callbacks of the one before.
    void PresentFullScreen(AdFormat, Callbacks c) override { card = std::move(c); }
    void SetBannerVisible(bool visible) override { banner = visible; }
    void SetMRecVisible(bool visible) override { mrec = visible; }
    void SetBoxClicked(std::function<void(AdFormat)> onClicked) override {
        press = std::move(onClicked);
    }
    Callbacks card;
    std::function<void(AdFormat)> press;
    bool banner = false;
    bool mrec = false;
};

class HouseAdNetworkTest : public ::testing::Test {
  protected:
    // Must come first in a test, since the network does not exist before it. It overrides both
    // delays in the settings, so all tests share one timetable: ready at 0.5 seconds, and a load
    // asked for by then answers at 1.5. The subscriptions are made before Initialize so that no
    // event is missed.
    void Make(HouseAdSettings s) {
        s.initDelaySeconds = 0.5;
        s.loadDelaySeconds = 1.0;
        network = std::make_unique<HouseAdNetwork>(s);
        network->SetPresenter(&screen);
        for (AdFormat f :
             {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::MRec}) {
            AdEvents& e = network->Events(f);
            // The handlers outlive this loop pass, so each captures its own copy of the name.
            const std::string n(AdFormatName(f));
            e.loaded.Subscribe(
                [this, n](const std::string&, const AdInfo&) { Log(n + " loaded"); });
            e.loadFailed.Subscribe([this, n](const std::string&, const AdError& err) {
                Log(n + " loadFailed " + std::to_string(err.code));
            });
            e.displayed.Subscribe(
                [this, n](const std::string&, const AdInfo&) { Log(n + " displayed"); });
            e.displayFailed.Subscribe([this, n](const std::string&, const AdError&, const AdInfo&) {
                Log(n + " displayFailed");
            });
            e.clicked.Subscribe(
                [this, n](const std::string&, const AdInfo&) { Log(n + " clicked"); });
            e.hidden.Subscribe(
                [this, n](const std::string&, const AdInfo&) { Log(n + " hidden"); });
            e.rewardReceived.Subscribe(
                [this, n](const std::string&, const AdInfo&) { Log(n + " reward"); });
            e.revenuePaid.Subscribe([this, n](const std::string&, const AdInfo& info) {
                Log(n + " revenue");
                lastRevenue = info;
            });
        }
        network->initialized.Subscribe([this] { Log("initialized"); });
        network->Initialize();
    }
    // Takes the time on the network's clock, not a step to add to it, so a test passes growing
    // values.
    void At(double seconds) { network->Poll(seconds); }
    void Log(std::string line) { events.push_back(std::move(line)); }

    std::unique_ptr<HouseAdNetwork> network;
    FakeScreen screen;
    std::vector<std::string> events;
    AdInfo lastRevenue;
};

TEST_F(HouseAdNetworkTest, AnInterstitialSendsItsEventsInOrder) {
    Make({});
    network->LoadAd(AdFormat::Interstitial, kUnit);  // before the SDK is up: waits for it
    At(0.4);
    EXPECT_FALSE(network->IsInitialized());
    At(0.5);
    // The delay counts from the initialization, 0.5 + 1.0 = 1.5. Counted from the request it would
    // have ended at 1.0, and the ad would be ready by now.
    At(1.4);
    EXPECT_FALSE(network->IsAdReady(AdFormat::Interstitial, kUnit)) << "loading from the init on";
    At(1.5);
    EXPECT_TRUE(network->IsAdReady(AdFormat::Interstitial, kUnit));
    network->ShowAd(AdFormat::Interstitial, kUnit);
    EXPECT_FALSE(network->IsAdReady(AdFormat::Interstitial, kUnit)) << "an ad shows once";
    At(2.0);
    screen.card.onClicked();
    screen.card.onClosed();
    // Polls once more before the list is read, so that events which wait for a poll are in it too.
    At(2.1);
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "INTER loaded", "INTER displayed",
                                                "INTER revenue", "INTER clicked", "INTER hidden"}));
    EXPECT_EQ(lastRevenue.adUnitId, kUnit);
    EXPECT_EQ(lastRevenue.networkName, "House");
    EXPECT_EQ(lastRevenue.format, "INTER");
    EXPECT_GT(lastRevenue.revenue, 0.0);
}

TEST_F(HouseAdNetworkTest, ARewardComesBeforeTheClose) {
    Make({});
    At(0.5);
    network->LoadAd(AdFormat::Rewarded, kUnit);
    At(1.5);
    network->ShowAd(AdFormat::Rewarded, kUnit);
    // The reward and the close are separate callbacks of the card, and the test calls them in the
    // order in which the events are expected.
    screen.card.onRewarded();
    screen.card.onClosed();
    At(1.6);
    EXPECT_EQ(events,
              (std::vector<std::string>{"initialized", "REWARDED loaded", "REWARDED displayed",
                                        "REWARDED revenue", "REWARDED reward", "REWARDED hidden"}));
}

// One row of the failure table. The name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores.
struct FailureCase {
    const char* name;
    HouseAdSettings settings;
    std::vector<std::string> expected;
};

// Joins the fixture to the parameter interface, so the parameterized test can use the same setup
// and event log.
class Failures : public HouseAdNetworkTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(Failures, EveryFailurePathCanBePlayed) {
    Make(GetParam().settings);
    At(0.5);
    // The interstitial is asked for before the banner and both answers fall due at 1.5, so its
    // events are expected first.
    network->LoadAd(AdFormat::Interstitial, kUnit);
    network->CreateBanner(kUnit, AdPosition::BottomCenter);
    network->ShowBanner(kUnit);
    At(1.5);
    // The show is attempted even where the load has failed. A caller must get a displayFailed
    // event then too, which is why all three rows expect one.
    network->ShowAd(AdFormat::Interstitial, kUnit);
    At(1.6);
    events.erase(events.begin());  // "initialized"
    EXPECT_EQ(events, GetParam().expected);
    EXPECT_FALSE(screen.card.onClosed) << "no card comes up";
}

// Sets just what a failure row varies; the other settings keep their defaults, apart from the
// delays that Make replaces.
HouseAdSettings With(double fill, bool loadFail, bool displayFail) {
    HouseAdSettings s;
    s.fillRate = fill;
    s.loadFail = loadFail;
    s.displayFail = displayFail;
    return s;
}

// A fill rate of 0 refuses each load with code 204, while a forced failure gives -1. In the last
// row the loads succeed and the banner still earns revenue, so the display failure touches only
// the full-screen ad.
INSTANTIATE_TEST_SUITE_P(
    Cases, Failures,
    ::testing::Values(
        FailureCase{"NoFill",
                    With(0.0, false, false),
                    {"INTER loadFailed 204", "BANNER loadFailed 204", "INTER displayFailed"}},
        FailureCase{"LoadFails",
                    With(1.0, true, false),
                    {"INTER loadFailed -1", "BANNER loadFailed -1", "INTER displayFailed"}},
        FailureCase{"DisplayFails",
                    With(1.0, false, true),
                    {"INTER loaded", "BANNER loaded", "BANNER revenue", "INTER displayFailed"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(HouseAdNetworkTest, ABannerAppearsOnceLoadedAndCountsEachShow) {
    Make({});
    network->CreateBanner(kUnit, AdPosition::BottomCenter);
    // The wish to show is remembered: asked for before the load has finished, the banner comes up
    // by itself at 1.5.
    network->ShowBanner(kUnit);
    At(0.5);
    EXPECT_FALSE(screen.banner) << "not loaded yet";
    At(1.5);
    EXPECT_TRUE(screen.banner);
    // Hiding keeps the loaded banner, so it can be shown again at once. The count of two is the
    // appearance at 1.5 plus this second show.
    network->HideBanner(kUnit);
    network->ShowBanner(kUnit);
    At(1.6);
    EXPECT_EQ(std::count(events.begin(), events.end(), "BANNER revenue"), 2);
}

// A press on any ad's call to action is a click, as a network reports it, and takes the
// player to the advertised page; a box that is not on screen cannot be pressed.
TEST_F(HouseAdNetworkTest, EveryCallToActionClicksAndOpensTheAdvertisedPage) {
    std::vector<std::string> opened;
    // Replaces the opener so that the test records addresses instead of opening pages. The lambda
    // refers to a local vector, so the opener has to be reset before the test returns.
    SetUrlOpener([&opened](const std::string& url, std::string&) {
        opened.push_back(url);
        return true;
    });
    HouseAdSettings s;
    s.clickUrl = "https://example.com/hard-mode";
    Make(s);
    network->CreateBanner(kUnit, AdPosition::BottomCenter);
    network->CreateMRec(kUnit, AdPosition::Centered);
    network->LoadAd(AdFormat::Interstitial, kUnit);
    network->ShowMRec(kUnit);
    At(0.5);
    At(1.5);
    ASSERT_TRUE(screen.press);
    screen.press(AdFormat::Banner);  // loaded but not shown
    screen.press(AdFormat::MRec);
    network->ShowBanner(kUnit);
    screen.press(AdFormat::Banner);
    network->ShowAd(AdFormat::Interstitial, kUnit);
    ASSERT_TRUE(screen.card.onClicked);
    screen.card.onClicked();
    At(1.6);
    SetUrlOpener({});
    std::vector<std::string> clicks;
    // The log also holds load, display and revenue events; the filter keeps the clicks in their
    // original order.
    std::copy_if(events.begin(), events.end(), std::back_inserter(clicks),
                 [](const std::string& e) { return e.find("clicked") != std::string::npos; });
    // Four presses give three clicks and three opened pages: the first banner press, made before
    // the banner was shown, must leave no trace in either list.
    EXPECT_EQ(clicks,
              (std::vector<std::string>{"MREC clicked", "BANNER clicked", "INTER clicked"}));
    EXPECT_EQ(opened, std::vector<std::string>(3, "https://example.com/hard-mode"));
}

}  // namespace
}  // namespace platform
