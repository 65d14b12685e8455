// The start-up options and data: what the command line and the data file accept, and the
// clear refusal of what they do not.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/shell/CommandLine.h"
#include "app/data/DataReader.h"
#include "app/data/ServicesData.h"

namespace app {
namespace {

// Checks the two readers of start-up input on values built in memory. ParseCommandLine hands back
// a variant: Options when the arguments are accepted, ParseExit with a status when they are
// refused. ReadStartupServices fills a StartupServicesData and throws DataError on an entry it
// cannot take. Section and GoodEntry build a document that reads without error, which the refusal
// cases then spoil one key at a time.
TEST(StartupOptions, SceneNetworkAndNotificationSwitches) {
    const auto ok = ParseCommandLine({"--scene", "2", "--offline", "--from-notification"});
    ASSERT_TRUE(std::holds_alternative<Options>(ok));
    const Options& o = std::get<Options>(ok);
    EXPECT_EQ(o.scene, 2);
    EXPECT_TRUE(o.offline);
    EXPECT_TRUE(o.fromNotification);
    EXPECT_FALSE(std::get<Options>(ParseCommandLine({})).scene) << "default: the loading scene";

    const auto list = ParseCommandLine({"--list-notifications"});
    ASSERT_TRUE(std::holds_alternative<Options>(list));
    EXPECT_TRUE(std::get<Options>(list).headless) << "listing never opens a window";

    // A scene number that is refused, a scene that is no number, and two switches that contradict
    // each other. The first list has to spell out its type: the loop deduces its element type from
    // that one, and the bare braces after it convert to it.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--scene", "3"},
                                                {"--scene", "menu"},
                                                {"--offline", "--online"}}) {
        const auto r = ParseCommandLine(bad);
        ASSERT_TRUE(std::holds_alternative<ParseExit>(r)) << bad[0];
        EXPECT_EQ(std::get<ParseExit>(r).status, 2);
    }
}

nlohmann::json Section(nlohmann::json entry) {
    return {{"services", {{"attribution", {{"devKey", "k"}, {"appID", ""}}}}},
            {"notifications", {{"dataList", nlohmann::json::array({std::move(entry)})}}}};
}

// The braces round "a" and "b" make a JSON array, not an object, because their elements are plain
// strings; the reading test counts those 2 texts.
nlohmann::json GoodEntry() {
    return {{"channelID", ""},      {"channelName", "n"},    {"channelDes", "d"},
            {"title", "t"},         {"content", {"a", "b"}}, {"smallIconName", "s"},
            {"largeIconName", "l"}, {"notiType", "Friday"}};
}

TEST(StartupOptions, TheReminderTextsAreReadAndBadOnesNamed) {
    StartupServicesData read;
    const nlohmann::json good = Section(GoodEntry());
    ReadStartupServices(DataReader(good, "game.json"), read);
    EXPECT_EQ(read.attributionDevKey, "k");
    ASSERT_EQ(read.notifications.dataList.size(), 1u);
    EXPECT_EQ(read.notifications.dataList[0].notiType, services::NotiType::Friday);
    EXPECT_EQ(read.notifications.dataList[0].content.size(), 2u);

    struct Case {
        const char* key;
        nlohmann::json value;
        const char* named;
    };
    for (const Case& c : {Case{"notiType", "Holiday", "notiType"},
                          Case{"content", "just one", "content"}, Case{"title", 3, "title"}}) {
        // A fresh copy for each case, so a single key is wrong at a time and the fault of one case
        // cannot hide that of the next.
        nlohmann::json entry = GoodEntry();
        entry[c.key] = c.value;
        const nlohmann::json bad = Section(entry);
        // Just DataError is caught; an exception of another type leaves the test body and fails
        // it.
        try {
            ReadStartupServices(DataReader(bad, "game.json"), read);
            ADD_FAILURE() << c.key << " was accepted";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("game.json"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace app
