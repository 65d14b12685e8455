// The attribution stand-in keeps one device id per install, writes its own log and hands
// the conversion callbacks over only when asked (on the main thread).
#include <gtest/gtest.h>

#include "platform/services/Attribution.h"
#include "platform/files/TestFolder.h"

namespace platform {
namespace {

using testing::ReadText;
using testing::TestFolder;
using testing::WriteText;

// Turns each callback into one string, a prefix for its kind followed by the payload, so a single
// list shows which callbacks came and in what order.
struct Recorder final : AttributionConversionListener {
    std::vector<std::string> calls;
    void onConversionDataSuccess(const std::string& d) override { calls.push_back("ok " + d); }
    void onConversionDataFail(const std::string& e) override { calls.push_back("fail " + e); }
    void onAppOpenAttribution(const std::string& d) override { calls.push_back("open " + d); }
    void onAppOpenAttributionFailure(const std::string& e) override {
        calls.push_back("openfail " + e);
    }
};

TEST(Attribution, TheDeviceIdIsMadeOnceAndKeptAcrossStarts) {
    TestFolder dir;
    std::string first;
    {
        // The inner scope destroys this instance before the next one starts, so the id has to
        // survive in the folder and not in a live object.
        const Attribution sdk(dir.path());
        first = sdk.DeviceId();
    }
    const Attribution again(dir.path());
    EXPECT_EQ(again.DeviceId(), first);
    EXPECT_EQ(first.size(), 36u);

    TestFolder other;
    EXPECT_NE(Attribution(other.path()).DeviceId(), first) << "another install, another id";
}

TEST(Attribution, ACorruptStateFileGivesANewIdAndIsKeptAside) {
    // The first content is not JSON at all. The others parse, but their deviceId is a short
    // string, an array or an empty string, and none of these may be taken over as the id.
    for (const char* content : {"{ not json", R"({"deviceId": "d-1", "installTime": 5})",
                                R"({"deviceId": ["d-1"]})", R"({"deviceId": ""})"}) {
        SCOPED_TRACE(content);
        TestFolder dir;
        WriteText(dir / Attribution::kStateFile, content);
        const Attribution sdk(dir.path());
        EXPECT_EQ(sdk.DeviceId().size(), 36u);
        EXPECT_EQ(ReadText(dir / "attribution.json.corrupt"), content);
        // A second instance on the same folder must read the same id, which shows that the
        // replacement was saved and not just held in memory.
        EXPECT_EQ(Attribution(dir.path()).DeviceId(), sdk.DeviceId());
    }
}

TEST(Attribution, CallbacksWaitForDeliveryAndTheLogNeverHoldsTheKey) {
    TestFolder dir;
    Attribution sdk(dir.path());
    Recorder receiver;
    sdk.StartSDK();  // before InitSDK: refused
    EXPECT_FALSE(sdk.started());

    sdk.InitSDK("SECRET-DEV-KEY", "com.example.app", &receiver);
    sdk.StartSDK();
    sdk.SendEvent("af_inters_displayed");
    EXPECT_TRUE(receiver.calls.empty()) << "nothing is delivered before the frame asks";
    sdk.DeliverCallbacks();
    ASSERT_EQ(receiver.calls.size(), 1u);
    EXPECT_NE(receiver.calls[0].find("\"is_first_launch\":true"), std::string::npos);
    sdk.DeliverCallbacks();
    EXPECT_EQ(receiver.calls.size(), 1u) << "each callback once";

    const std::string log = ReadText(sdk.logPath());
    EXPECT_NE(log.find("event af_inters_displayed"), std::string::npos) << log;
    EXPECT_NE(log.find("com.example.app"), std::string::npos);
    EXPECT_EQ(log.find("SECRET-DEV-KEY"), std::string::npos) << "the developer key leaked";

    // The receiver is declared after the first instance and so is destroyed before it; detaching
    // ends that link. From here on, new calls can come only from the second instance.
    sdk.Detach(&receiver);
    Attribution second(dir.path());
    second.InitSDK("k", "a", &receiver);
    second.StartSDK();
    second.DeliverCallbacks();
    // The first launch belongs to the folder, not to the object: the earlier start there makes
    // this one a later launch.
    EXPECT_NE(receiver.calls.back().find("\"is_first_launch\":false"), std::string::npos);
}

}  // namespace
}  // namespace platform
