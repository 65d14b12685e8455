// The store review stand-in and the address opener; and the device language table.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/services/StoreReview.h"

namespace platform {
namespace {

TEST(StoreReviewTest, TheStandInAnswersBySetting) {
    // Each row gives the two settings and the errors they lead to. The steps fail independently:
    // the third row has a failed request but a launch that succeeds.
    const struct {
        bool request, launch;
        ReviewErrorCode requestError, launchError;
    } cases[] = {
        {true, true, ReviewErrorCode::NoError, ReviewErrorCode::NoError},
        {true, false, ReviewErrorCode::NoError, ReviewErrorCode::InternalError},
        {false, true, ReviewErrorCode::PlayStoreNotFound, ReviewErrorCode::NoError},
    };
    for (const auto& c : cases) {
        const StoreReview review({c.request, c.launch});
        const auto request = review.RequestReviewFlow();
        // The operation is finished as soon as it is returned, so nothing has to be pumped or
        // waited for.
        ASSERT_TRUE(request->IsDone());
        EXPECT_EQ(request->Error(), c.requestError);
        EXPECT_EQ(request->GetResult().has_value(), c.request);
        // A failed request has no result, so a made-up ReviewInfo lets the launch be checked in
        // that case too.
        const auto launch = review.LaunchReviewFlow(request->GetResult().value_or(ReviewInfo{"x"}));
        EXPECT_TRUE(launch->IsDone());
        EXPECT_EQ(launch->Error(), c.launchError);
    }
}

TEST(StoreReviewTest, TheStorePageAddressCarriesThePackageId) {
    EXPECT_EQ(StoreDetailsUrl("com.chomparena.game"), "market://details?id=com.chomparena.game");
}

TEST(StoreReviewTest, AnAddressThatCannotBeOpenedIsLogged) {
    std::vector<std::string> heard;
    SetUrlListener([&](const std::string& url) { heard.push_back(url); });
    // The opener reports failure by returning false and filling in the error text, which must then
    // appear in the log line after the address.
    SetUrlOpener([](const std::string&, std::string& error) {
        error = "no handler";
        return false;
    });
    engine::test::LogCapture log;
    EXPECT_FALSE(OpenUrl("market://details?id=a.b"));
    EXPECT_TRUE(
        log.Has(engine::log::Level::Error, "cannot open market://details?id=a.b: no handler"));
    // The listener hears the address even though opening it failed.
    EXPECT_EQ(heard, std::vector<std::string>{"market://details?id=a.b"});
    // Both hooks outlive the test unless cleared, and the listener refers to the local vector
    // heard, which is about to go.
    SetUrlOpener({});
    SetUrlListener({});
}

TEST(DeviceLanguageTest, CodesMapToThePlatformsLanguages) {
    // Upper and lower case are treated alike in both codes, as "EN" and "tw" show. The country
    // decides between the two Chinese scripts, and without one the plain Chinese value is used.
    // "iw" is the old ISO code for Hebrew. Unknown and empty codes give Unknown instead of
    // failing.
    const struct {
        const char* code;
        const char* country;
        SystemLanguage language;
    } cases[] = {
        {"en", "", SystemLanguage::English},
        {"EN", "GB", SystemLanguage::English},
        {"af", "", SystemLanguage::Afrikaans},
        {"vi", "", SystemLanguage::Vietnamese},
        {"zh", "", SystemLanguage::Chinese},
        {"zh", "CN", SystemLanguage::ChineseSimplified},
        {"zh", "tw", SystemLanguage::ChineseTraditional},
        {"nb", "", SystemLanguage::Norwegian},
        {"hr", "", SystemLanguage::SerboCroatian},
        {"iw", "", SystemLanguage::Hebrew},
        {"xx", "", SystemLanguage::Unknown},
        {"", "", SystemLanguage::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeviceLanguage::FromCode(c.code, c.country), c.language) << c.code << c.country;
    // Pins the numbers behind the enum, because the flag test casts plain integers from 0 to 42 to
    // languages.
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
    EXPECT_EQ(kSystemLanguageCount, 43);
}

TEST(DeviceLanguageTest, EveryLanguageHasItsOwnFlagCode) {
    // A set drops duplicates, so it reaches 43 entries only if all codes differ. It holds views,
    // so the text behind each code must outlive the call that returned it.
    std::set<std::string_view> codes;
    for (int i = 0; i < kSystemLanguageCount; ++i)
        codes.insert(DeviceLanguage::FlagCode(static_cast<SystemLanguage>(i)));
    EXPECT_EQ(codes.size(), 43u);
    EXPECT_EQ(DeviceLanguage::FlagCode(SystemLanguage::Unknown), "unknown");
    EXPECT_EQ(DeviceLanguage::FlagCode(SystemLanguage::ChineseTraditional), "zh_hant");
}

}  // namespace
}  // namespace platform
