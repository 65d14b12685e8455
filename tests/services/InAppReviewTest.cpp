// The store review hand-over: one kept instance, and the store page as the fallback when
// the review flow cannot be asked for or does not launch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "platform/services/StoreReview.h"
#include "services/InAppReview.h"

namespace services {
namespace {

constexpr float kFrame = 1.f / 60;

class InAppReviewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Records each address instead of opening it, and returns true to report success.
        platform::SetUrlOpener([this](const std::string& url, std::string&) {
            opened.push_back(url);
            return true;
        });
    }
    // The opener is global and captures this fixture, so it must be removed before the fixture is
    // destroyed.
    void TearDown() override { platform::SetUrlOpener({}); }
    std::vector<std::string> opened;
};

TEST_F(InAppReviewTest, FallsBackToTheStorePageWhenTheFlowFails) {
    const std::string page = "market://details?id=com.example.dino";
    const struct {
        bool request, launch;
        std::vector<std::string> opens;
    } cases[] = {{true, true, {}}, {false, true, {page}}, {true, false, {page}}};
    for (const auto& c : cases) {
        opened.clear();
        // Each row needs its own world, since CreateInAppReview hands back an existing instance
        // and would ignore the new row's settings.
        engine::World world;
        InAppReview& review = CreateInAppReview(world, "com.example.dino", {c.request, c.launch});
        review.StartRequestReview();
        // The review runs over several frames, so it needs a few to finish.
        for (int i = 0; i < 4; ++i) world.Frame(kFrame);
        EXPECT_EQ(opened, c.opens) << c.request << c.launch;
        EXPECT_FALSE(review.playReviewInfo.has_value());
    }
}

TEST_F(InAppReviewTest, TheFirstOneIsKeptAcrossScenesAndLaterOnesGo) {
    engine::World world;
    world.scenes().Register(1, [](engine::World&) {});
    InAppReview& first = CreateInAppReview(world, "a", {});
    // The second call returns the first object, and its "b" is dropped, as the packageId check at
    // the end confirms.
    EXPECT_EQ(&CreateInAppReview(world, "b", {}), &first);
    engine::GameObject& extra = world.CreateObject("Extra");
    extra.AddComponent<InAppReview>();
    EXPECT_TRUE(extra.destroyed());
    world.scenes().LoadScene(1);
    // Scene 1 builds nothing, so the instance can only still be there because it outlived the
    // change.
    world.Frame(kFrame);
    EXPECT_EQ(InAppReview::Instance, &first);
    EXPECT_EQ(first.packageId, "a");
}

}  // namespace
}  // namespace services
