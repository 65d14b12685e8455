#pragma once
// The "services" -> "analytics" and "remoteConfig" sections of data/game.json. Every key
// is optional; a missing one keeps the value below.
#include <string>

namespace app {

class DataReader;
struct GameData;

struct AnalyticsData {
    int readyOnCheck = 1;             // the dependency check that succeeds; 0: none ever does
    std::string remoteConfigUrl;      // http:// or file://; empty: fetches fail (offline)
    float fetchTimeoutSeconds = 5.f;  // per fetch, connection and answer each
    std::string testOpenAdUnitId = "house-test-app-open";
    std::string testNativeAdUnitId = "house-test-native";
};

/// Reads the sections when present; throws DataError for a bad value.
void ReadAnalytics(const DataReader& root, GameData& data);

}  // namespace app
