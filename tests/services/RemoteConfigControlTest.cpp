// Remote configuration: stored fallbacks at creation, a fetch that copies the server's
// values (numbers cut toward zero, wrong types read as the defaults) and stores them for
// the next start, and failed fetches that change nothing but still report completion.
#include "services/RemoteConfigControl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "platform/services/ConfigServer.h"
#include "platform/services/LocalRemoteConfigService.h"
#include "platform/files/Preferences.h"
#include "platform/files/TestFolder.h"

namespace services {
namespace {

using nlohmann::json;
using platform::testing::ConfigServer;

constexpr float kStep = 1.f / 60;
// A fixed clock for the service, so the times in its log lines are known exactly: fetched at
// 10:00:00, or throttled until 30 s later.
const engine::DateTime kNow = *engine::DateTime::FromFields(2026, 12, 23, 10, 0, 0);

// A snapshot of the ten settings that compares as a whole, so a test also notices a change in a
// field it did not expect to change.
struct Fields {
    bool openAd, offline;
    int interCapping, openCapping;
    std::string openUnit, openUnitIos, nativeUnit, nativeUnitIos;
    int loop, pause;
    bool operator==(const Fields&) const = default;
};
Fields Read(const RemoteConfigControl& r) {
    // Filled by position. Neighbours of the same type would swap without a compile error, so this
    // order, the one in Fields and the rows of expected values must change together.
    return {r.open_ad_on_off,        r.offline_play_on_off,   r.inter_ad_capping_time,
            r.open_ad_capping_time,  r.OPEN_AD_UNIT_ID,       r.OPEN_AD_UNIT_ID_IOS,
            r.NATIVE_AD_UNIT_ID,     r.NATIVE_AD_UNIT_ID_IOS, r.inter_ad_loop_time,
            r.time_pause_to_show_AOA};
}
// GoogleTest finds this by its name and prints it when a comparison fails. The two iOS ids are
// left out, so if the printed lines look alike, the difference is in one of those.
void PrintTo(const Fields& f, std::ostream* os) {
    *os << f.openAd << f.offline << " " << f.interCapping << " " << f.openCapping << " "
        << f.openUnit << " " << f.nativeUnit << " " << f.loop << " " << f.pause;
}
// The ad unit ids here are the test ids that Make gives the control; the same id serves both
// platforms.
const Fields kDefaults{true,          true,          30, 30, "test-open", "test-open",
                       "test-native", "test-native", 30, 15};
// The preference keys, not the remote ones. They differ for the loop time, which the server calls
// ads_inters_loop.
constexpr const char* kKeys[] = {
    "open_ad_on_off",     "offline_play_on_off",   "inter_ad_capping_time", "open_ad_capping_time",
    "OPEN_AD_UNIT_ID",    "OPEN_AD_UNIT_ID_IOS",   "NATIVE_AD_UNIT_ID",     "NATIVE_AD_UNIT_ID_IOS",
    "inter_ad_loop_time", "time_pause_to_show_AOA"};

// The stores, the service and the world are optionals so that Restart can end and rebuild them in
// a fixed order within one test. The folder stays, and with it whatever was saved.
class RemoteConfigControlTest : public ::testing::Test {
  protected:
    platform::testing::TestFolder folder;
    std::optional<platform::Preferences> prefs{std::in_place, folder.path()};
    std::optional<platform::LocalRemoteConfigService> service;
    std::optional<engine::World> world{std::in_place};
    int fetchDone = 0;
    // Listens to a static event, so it keeps counting across restarts, whichever control reports.
    engine::Subscription onFetchDone{RemoteConfigControl::OnFetchDone, [this] { ++fetchDone; }};

    RemoteConfigControl& Make() {
        // Inactive until the test ids are set, because the fields are filled at activation and
        // fall back to those ids.
        engine::GameObject& object = world->CreateObject("Services", nullptr, false);
        auto& control = object.AddComponent<RemoteConfigControl>();
        control.testOpenAdUnitId = "test-open";
        control.testNativeAdUnitId = "test-native";
        object.SetActive(true);
        return control;
    }
    // Must come after Restart, which drops the service, and before the fetch starts.
    void UseServer(const std::string& url) {
        service.emplace(
            platform::LocalRemoteConfigService::Settings{url, ConfigServer::kClientTimeout},
            [] { return kNow; });
    }
    /// Frames until a fetch completion arrives (the worker needs real time).
    void RunUntilFetched() {
        // Keeps a fetch that never reports from hanging the test; the assertion below then fails
        // instead.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        const int before = fetchDone;
        while (fetchDone == before && std::chrono::steady_clock::now() < deadline) {
            // Frames have to keep running, as the result is delivered to the control through them;
            // the short sleep gives the worker time.
            world->Frame(kStep);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Compares with exactly one more, so a completion reported twice fails as well as one that
        // never came.
        ASSERT_EQ(fetchDone, before + 1);
    }
    /// A restart: the stores are read again from the folder, the services are gone.
    void Restart() {
        // The world goes first, so the control is gone before the service and the preferences it
        // uses.
        world.reset();
        service.reset();
        prefs.emplace(folder.path());
        world.emplace();
    }
};

TEST_F(RemoteConfigControlTest, FieldsComeFromThePreferencesOrTheirDefaults) {
    struct Case {
        const char* what;
        const char* stored;
        Fields expected;
    };
    const Case cases[] = {
        {"nothing stored", "{}", kDefaults},
        {"all stored",
         R"({"open_ad_on_off":0,"offline_play_on_off":0,"inter_ad_capping_time":45,
             "open_ad_capping_time":60,"OPEN_AD_UNIT_ID":"a","OPEN_AD_UNIT_ID_IOS":"b",
             "NATIVE_AD_UNIT_ID":"c","NATIVE_AD_UNIT_ID_IOS":"d","inter_ad_loop_time":90,
             "time_pause_to_show_AOA":5})",
         {false, false, 45, 60, "a", "b", "c", "d", 90, 5}},
        {"a flag stored as 2 is false",
         R"({"open_ad_on_off":2,"offline_play_on_off":1})",
         {false, true, 30, 30, "test-open", "test-open", "test-native", "test-native", 30, 15}},
        {"the loop time's remote key is not its preference key", R"({"ads_inters_loop":99})",
         kDefaults},
    };
    for (const Case& c : cases) {
        // Written before the restart, because the preferences are read from the folder when they
        // are created.
        platform::testing::WriteText(folder / "prefs.json", c.stored);
        Restart();
        EXPECT_EQ(Read(Make()), c.expected) << c.what;
    }
    Restart();
    Make();
    // The file still holds the last case, whose only key is ads_inters_loop. Any key found here
    // would have been written by merely creating the control.
    for (const char* key : kKeys) EXPECT_FALSE(prefs->HasKey(key)) << key;
}

TEST_F(RemoteConfigControlTest, AFetchCopiesTruncatedNumbersAndKeepsDefaultsForWrongTypes) {
    // One value for each rule: 45.9 becomes 45 and -3.7 becomes -3, cut toward zero, and 1e12 is
    // held at the largest 32-bit integer. The text "20", the number 1 for a flag and the number 7
    // for an id have the wrong type, so those settings keep 15, true and the test id.
    ConfigServer server(R"({"ads_inters_loop": 45.9, "inter_ad_capping_time": -3.7,
        "open_ad_on_off": false, "OPEN_AD_UNIT_ID": "unit-9", "open_ad_capping_time": 1e12,
        "time_pause_to_show_AOA": "20", "offline_play_on_off": 1, "NATIVE_AD_UNIT_ID": 7,
        "unknown_key": true})");
    UseServer(server.url("/ok.json"));
    platform::testing::LogCapture log;
    RemoteConfigControl& control = Make();
    control.Init();
    RunUntilFetched();

    Fields expected = kDefaults;
    expected.loop = 45;
    expected.interCapping = -3;
    expected.openAd = false;
    expected.openUnit = "unit-9";
    expected.openCapping = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(Read(control), expected);
    // Stored under the preference key although it arrived under the remote one.
    EXPECT_EQ(prefs->GetInt("inter_ad_loop_time", 0), 45);
    // A flag is stored as 0 or 1. The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(prefs->GetInt("open_ad_on_off", -1), 0);
    // A value of the wrong type is stored too, as its default, and does not leave the key out.
    EXPECT_EQ(prefs->GetInt("time_pause_to_show_AOA", 0), 15);
    EXPECT_EQ(prefs->GetString("OPEN_AD_UNIT_ID", ""), "unit-9");
    EXPECT_FALSE(prefs->HasKey("ads_inters_loop"));
    EXPECT_EQ(log.Find(engine::log::Level::Info,
                       {"Remote data loaded and ready (last fetch time 2026-12-23T10:00:00)."})
                  .size(),
              1u);

    // The next start, offline: the fetched values apply from creation.
    Restart();
    // Restart has dropped the service and no fetch is started, so these values can only come from
    // the preferences.
    EXPECT_EQ(Read(Make()), expected);
}

TEST_F(RemoteConfigControlTest, AFailedFetchChangesNothingAndStillReportsCompletion) {
    // A value of 99 that got through from any of these answers would show up as a changed capping
    // time.
    ConfigServer server(R"({"inter_ad_capping_time": 99})");
    struct Case {
        const char* what;
        std::string url;
        const char* statusLine;
    };
    // Only throttling has a status line of its own; the other failures share one. The throttle
    // ends 30 s after the fixed clock time.
    const Case cases[] = {
        {"malformed answer", server.url("/malformed.json"), "Fetch failed for unknown reason"},
        {"status 500", server.url("/error.json"), "Fetch failed for unknown reason"},
        {"timed out", server.url("/slow.json"), "Fetch failed for unknown reason"},
        {"unreachable", server.unreachableUrl(), "Fetch failed for unknown reason"},
        {"missing file", "file:///nonexistent/chomp.json", "Fetch failed for unknown reason"},
        {"throttled", server.url("/throttled.json"), "Fetch throttled until 2026-12-23T10:00:30"},
    };
    for (const Case& c : cases) {
        // Each case begins without a service or a control, so one failure cannot affect the next.
        Restart();
        UseServer(c.url);
        platform::testing::LogCapture log;
        RemoteConfigControl& control = Make();
        control.Init();
        // Passes only if completion is reported, which callers waiting for the fetch depend on
        // even when it failed.
        RunUntilFetched();
        EXPECT_EQ(Read(control), kDefaults) << c.what;
        // No key may appear, or the next start would read defaults as if the server had sent them.
        for (const char* key : kKeys) EXPECT_FALSE(prefs->HasKey(key)) << c.what << " " << key;
        EXPECT_EQ(log.Find(engine::log::Level::Info, {"Fetch encountered an error."}).size(), 1u)
            << c.what;
        EXPECT_EQ(log.Find(engine::log::Level::Info, {c.statusLine}).size(), 1u) << c.what;
        EXPECT_EQ(log.Find(engine::log::Level::Warning, {"RemoteConfig: fetch failed"}).size(), 1u)
            << c.what;
        EXPECT_TRUE(log.Find(engine::log::Level::Info, {"Remote data loaded"}).empty()) << c.what;
    }
}

TEST_F(RemoteConfigControlTest, AFileAddressWorksLikeAServer) {
    platform::testing::WriteText(folder / "config.json", R"({"inter_ad_capping_time": 12})");
    UseServer("file://" + (folder / "config.json").string());
    RemoteConfigControl& control = Make();
    // Starts the fetch directly instead of through Init, so this way in is covered as well.
    control.FetchDataAsync();
    RunUntilFetched();
    EXPECT_EQ(control.inter_ad_capping_time, 12);
    // Asks the service itself, to confirm that reading a file counts as a successful fetch.
    EXPECT_EQ(service->Info().status, platform::LastFetchStatus::Success);
}

}  // namespace
}  // namespace services
