// The ad settings of the data file: the deployment's keys are checked for their form, and
// a bad one is named without its value ever being shown.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "app/data/AdsData.h"
#include "engine/CaseName.h"

namespace app {
namespace {

using engine::test::PrintTo;  // cases print as their names

using nlohmann::json;

// Builds a fresh root on each call that ReadAds accepts as it stands. A test changes one field of
// its own copy, so an error can be put down to that field and no change reaches another test.
json ValidRoot() {
    return {{"localAds",
             {{"fillRate", 0.5},
              {"loadFail", false},
              {"displayFail", true},
              {"loadDelaySeconds", 2.0},
              {"loopInterstitials", true},
              {"clickUrl", "https://example.com/promo"}}},
            {"services",
             {{"ads",
               {{"sdkKey", std::string(86, 'k')},
                {"bannerAdUnitId", "0123456789abcdef"},
                {"interstitialAdUnitId", "00000000000000a1"},
                {"rewardedAdUnitId", "00000000000000a2"},
                {"mrecAdUnitId", "00000000000000a3"},
                {"appOpenAdUnitId", "00000000000000a4"},
                {"providerName", "HouseMediation"}}}}}};
}

TEST(AdsDataTest, ReadsTheKeysAndTheNetwork) {
    const json root = ValidRoot();
    const services::AdsSettings s = ReadAds(DataReader(root, "game.json"));
    EXPECT_EQ(s.sdkKey.size(), 86u);
    EXPECT_EQ(s.bannerAdUnitId, "0123456789abcdef");
    EXPECT_EQ(s.providerName, "HouseMediation");
    EXPECT_DOUBLE_EQ(s.network.fillRate, 0.5);
    EXPECT_TRUE(s.network.displayFail);
    EXPECT_TRUE(s.loopOnStart);
    EXPECT_EQ(s.network.clickUrl, "https://example.com/promo");
}

// The empty, file, javascript and bare-path entries lack an accepted scheme; the other two begin
// with https but hold a space or end in a newline, so a check of the prefix alone would let them
// through.
TEST(AdsDataTest, TheAdvertisedPageMustBeAWebOrStoreAddress) {
    for (const char* bad : {"", "file:///etc/passwd", "javascript:alert(1)", "https://a b",
                            "https://example.com/\n", "/usr/bin/xterm"}) {
        json root = ValidRoot();
        root["localAds"]["clickUrl"] = bad;
        try {
            (void)ReadAds(DataReader(root, "game.json"));
            ADD_FAILURE() << "accepted " << bad;
        } catch (const DataError& e) {
            // The full dotted path is required, so that whoever edits the data file can find the
            // setting from the message.
            EXPECT_NE(std::string(e.what()).find("localAds.clickUrl"), std::string::npos) << bad;
        }
    }
    json root = ValidRoot();
    // The https form is already covered by ValidRoot, so this tries the store scheme.
    root["localAds"]["clickUrl"] = "market://details?id=com.chomparena.game";
    EXPECT_NO_THROW((void)ReadAds(DataReader(root, "game.json")));
}

struct BadCase {
    const char* field;
    json value;
};
// Cuts the JSON text to 24 characters, opening quote included, so an 85-character key is never
// printed whole in a case's description.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.field << " = " << c.value.dump().substr(0, 24);
}

class BadAdsData : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadAdsData, NamesTheFieldButNeverItsValue) {
    json root = ValidRoot();
    root["services"]["ads"][GetParam().field] = GetParam().value;
    try {
        (void)ReadAds(DataReader(root, "game.json"));
        FAIL() << "accepted";
    } catch (const DataError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(GetParam().field), std::string::npos) << message;
        // Each case must hold a non-empty string: get throws on another type, and an empty string
        // would be found in any message.
        const std::string value = GetParam().value.get<std::string>();
        EXPECT_EQ(message.find(value), std::string::npos) << message;
    }
}

// Each value misses the accepted form by one thing: 85 characters where ValidRoot has 86, 86 with
// a "!" at the end, capital hex digits, 15 digits instead of 16, and a "g", which is no hex digit.
INSTANTIATE_TEST_SUITE_P(Cases, BadAdsData,
                         ::testing::Values(BadCase{"sdkKey", std::string(85, 'k')},
                                           BadCase{"sdkKey", std::string(85, 'k') + "!"},
                                           BadCase{"bannerAdUnitId", "0123456789ABCDEF"},
                                           BadCase{"rewardedAdUnitId", "0123456789abcde"},
                                           BadCase{"appOpenAdUnitId", "0123456789abcdeg"}));

}  // namespace
}  // namespace app
