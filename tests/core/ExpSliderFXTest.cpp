// The double-EXP glow: each offer taken shows it for 15 s of game time on its own.
#include <gtest/gtest.h>

#include "core/ExpSliderFX.h"
#include "core/PopupState.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace core {
namespace {

constexpr float kStep = 1.f / 60;

// The bar is built inactive so that doubleFX is set before activation starts the component. The
// glow object is created as the bar's child and is already hidden when the first test looks at it.
class ExpSliderFXTest : public ::testing::Test {
  protected:
    void SetUp() override {
        bar = &world.CreateObject("ExpBar", nullptr, false);
        glow = &world.CreateObject("DoubleExpFX", bar);
        bar->AddComponent<ExpSliderFX>().doubleFX = glow;
        bar->SetActive(true);
    }
    void Run(float seconds) {
        // Steps whole frames until the summed time reaches the request, so a run can overshoot by
        // about one frame; the checks leave a margin for that.
        for (float t = 0.f; t < seconds; t += kStep) world.Frame(kStep);
    }

    engine::World world;
    engine::GameObject* bar = nullptr;
    engine::GameObject* glow = nullptr;
};

TEST_F(ExpSliderFXTest, HiddenUntilAnOfferIsTaken) {
    EXPECT_FALSE(glow->activeSelf());
    PopupState::DoubleBuffActive.Raise();
    EXPECT_TRUE(glow->activeSelf());
    // 14.9 s and then 0.2 s more put the two checks on either side of the 15 s mark.
    Run(14.9f);
    EXPECT_TRUE(glow->activeSelf());
    Run(0.2f);
    EXPECT_FALSE(glow->activeSelf());
}

TEST_F(ExpSliderFXTest, TheFirstOfferDecidesWhenItGoes) {
    PopupState::DoubleBuffActive.Raise();
    Run(10.f);
    PopupState::DoubleBuffActive.Raise();
    // This is 15.1 s after the first offer but only 5.1 s after the second, so a timer restarted
    // by the second offer would still show the glow here.
    Run(5.1f);
    EXPECT_FALSE(glow->activeSelf()) << "15 s after the first offer";
    Run(5.f);
    EXPECT_FALSE(glow->activeSelf());
}

TEST_F(ExpSliderFXTest, AnInactiveBarDoesNotListen) {
    bar->SetActive(false);
    PopupState::DoubleBuffActive.Raise();
    EXPECT_FALSE(glow->activeSelf());
    // The event is static and outlives each test's world, so deactivating the bar has to remove
    // its subscription and not merely ignore the call.
    EXPECT_EQ(PopupState::DoubleBuffActive.SubscriberCount(), 0u);
}

}  // namespace
}  // namespace core
