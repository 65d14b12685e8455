// The no-connection panel: up while offline when remote configuration asks for it (time
// frozen), down as soon as any connection returns (time running, ads requested again).
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "platform/device/AndroidBridge.h"
#include "platform/device/Network.h"
#include "services/PanelNoInternet.h"
#include "services/RemoteConfigControl.h"

namespace services {
namespace {

using platform::NetworkReachability;
constexpr float kStep = 1.f / 60;

// A real panel over a stand-alone content object and button. Each test sets the reachability
// through Frame, changes the remote switch directly on its component, and reads the result from
// the panel, the content and the world's time scale.
class PanelNoInternetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::AndroidBridge::Reset();
        engine::GameObject& services = world.CreateObject("Services");
        remote = &services.AddComponent<RemoteConfigControl>();
        // Inactive until the content and the button are set, so the panel does not start with null
        // fields.
        engine::GameObject& root = world.CreateObject("Panel", nullptr, false);
        // The content is a child that starts hidden. The panel object itself stays active, because
        // it has to keep running to notice a change while nothing is shown.
        content = &world.CreateObject("Content", &root, false);
        engine::GameObject& ok = world.CreateObject("Ok", &root);
        ok.AddComponent<engine::RectTransform>();
        button = &ok.AddComponent<engine::Button>();
        panel = &root.AddComponent<PanelNoInternet>();
        panel->_content = content;
        panel->btnOk = button;
        root.SetActive(true);
    }
    void TearDown() override {
        // The network override and the bridge state are static and would otherwise carry over into
        // the next test.
        platform::Network::SetOverride(std::nullopt);
        platform::AndroidBridge::Reset();
    }
    void Frame(NetworkReachability reach) {
        // Set before the frame, so the panel sees the new state within this same step.
        platform::Network::SetOverride(reach);
        world.Frame(kStep);
    }

    engine::World world;
    RemoteConfigControl* remote = nullptr;
    engine::GameObject* content = nullptr;
    engine::Button* button = nullptr;
    PanelNoInternet* panel = nullptr;
};

TEST_F(PanelNoInternetTest, UpAndDownByReachabilityAndTheRemoteSwitch) {
    struct Case {
        bool offlinePlayOnOff;
        NetworkReachability reach;
        bool up;
    };
    // Only offline together with the switch on brings the panel up; either kind of connection, or
    // the switch off, keeps it down.
    const Case cases[] = {
        {true, NetworkReachability::NotReachable, true},
        {false, NetworkReachability::NotReachable, false},
        {true, NetworkReachability::ReachableViaCarrierDataNetwork, false},
        {true, NetworkReachability::ReachableViaLocalAreaNetwork, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(platform::NetworkReachabilityName(c.reach)) +
                     (c.offlinePlayOnOff ? " blocking" : " offline play"));
        remote->offline_play_on_off = c.offlinePlayOnOff;
        // Starts each case at normal speed, so a 0 afterwards can only come from the panel and a 1
        // shows that it left time alone.
        world.SetTimeScale(1.f);
        Frame(c.reach);
        EXPECT_EQ(panel->isShow, c.up);
        EXPECT_EQ(content->activeSelf(), c.up);
        EXPECT_EQ(world.timeScale(), c.up ? 0.f : 1.f);
        Frame(NetworkReachability::ReachableViaLocalAreaNetwork);  // back to down
        EXPECT_FALSE(panel->isShow);
    }
}

TEST_F(PanelNoInternetTest, EitherConnectionTakesItDownEvenOverAPausedGame) {
    // The second round starts from what the first one left: panel down, switch on and time
    // running.
    for (const NetworkReachability back : {NetworkReachability::ReachableViaCarrierDataNetwork,
                                           NetworkReachability::ReachableViaLocalAreaNetwork}) {
        Frame(NetworkReachability::NotReachable);
        ASSERT_TRUE(panel->isShow);
        remote->offline_play_on_off = false;  // switched off while up: stays up until online
        Frame(NetworkReachability::NotReachable);
        EXPECT_TRUE(panel->isShow);
        // Switched on again, so the panel goes down because of the connection and not because of
        // the switch.
        remote->offline_play_on_off = true;
        world.SetTimeScale(0.f);  // a popup paused the game as well
        Frame(back);
        EXPECT_FALSE(panel->isShow);
        EXPECT_FALSE(content->activeSelf());
        // The panel sets the scale to 1 outright instead of leaving the other pause in place. A
        // popup that must stay paused across a reconnect cannot rely on its own 0.
        EXPECT_EQ(world.timeScale(), 1.f);
    }
}

TEST_F(PanelNoInternetTest, TheButtonOpensTheWifiSettingsOrLogsWhyNot) {
    Frame(NetworkReachability::NotReachable);
    // Calls the listeners directly, which checks that the panel attached itself to the button
    // without going through a touch.
    for (const auto& fn : button->onClick) fn();
    EXPECT_EQ(platform::AndroidBridge::startedActions(),
              std::vector<std::string>{"android.settings.WIFI_SETTINGS"});

    const engine::test::LogCapture log;
    // The two failures are set up one after the other. Clearing the first before taking the
    // activity away makes the second error come from the missing activity alone.
    platform::AndroidBridge::SetStartFailure("no settings app");
    panel->OpenWifiSettings();
    platform::AndroidBridge::SetStartFailure({});
    platform::AndroidBridge::SetHasActivity(false);
    panel->OpenWifiSettings();
    EXPECT_TRUE(log.Has(engine::log::Level::Error, "no settings app"));
    EXPECT_TRUE(log.Has(engine::log::Level::Error, "no current activity"));
    // One more offline frame, to show that neither failure takes the panel down.
    Frame(NetworkReachability::NotReachable);
    EXPECT_TRUE(panel->isShow) << "the panel stays up";
}

}  // namespace
}  // namespace services
