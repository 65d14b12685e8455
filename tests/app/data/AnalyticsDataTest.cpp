// The "services" section of the data file: optional, read when present, and a bad value
// names its field.
#include "app/data/AnalyticsData.h"

#include <gtest/gtest.h>

#include "app/data/DataReader.h"
#include "app/data/GameData.h"

namespace app {
namespace {

// An empty object has neither section, and reading it must neither throw nor disturb the defaults.
TEST(AnalyticsData, ReadsTheSectionsAndKeepsDefaultsForWhatIsMissing) {
    GameData d;
    ReadAnalytics(DataReader(nlohmann::json::object(), "game.json"), d);
    EXPECT_EQ(d.analytics.readyOnCheck, 1);
    EXPECT_TRUE(d.analytics.remoteConfigUrl.empty());

    const auto root = nlohmann::json::parse(R"({"services": {"analytics": {"readyOnCheck": 0},
        "remoteConfig": {"url": "http://127.0.0.1:9/x.json", "timeoutSeconds": 2}}})");
    // Reads into the same object again, now with both sections present. The text leaves
    // testOpenAdUnitId out, so it must still equal that of a default-constructed AnalyticsData.
    ReadAnalytics(DataReader(root, "game.json"), d);
    EXPECT_EQ(d.analytics.readyOnCheck, 0);
    EXPECT_EQ(d.analytics.remoteConfigUrl, "http://127.0.0.1:9/x.json");
    EXPECT_EQ(d.analytics.fetchTimeoutSeconds, 2.f);
    EXPECT_EQ(d.analytics.testOpenAdUnitId, AnalyticsData{}.testOpenAdUnitId);
}

TEST(AnalyticsData, ABadValueNamesItsField) {
    // Pairs of a document and the field its error must name: a number that is refused, a number
    // where text belongs, and a timeout of zero.
    const char* bad[][2] = {
        {R"({"services": {"analytics": {"readyOnCheck": 61}}})", "readyOnCheck"},
        {R"({"services": {"remoteConfig": {"url": 5}}})", "url"},
        {R"({"services": {"remoteConfig": {"timeoutSeconds": 0}}})", "timeoutSeconds"},
    };
    for (const auto& [text, field] : bad) {
        // A new object for each row, so nothing read from an earlier document carries over.
        GameData d;
        try {
            ReadAnalytics(DataReader(nlohmann::json::parse(text), "game.json"), d);
            ADD_FAILURE() << text;
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(field), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace app
