// The boost timer bars (double EXP, stacked EXP): full when shown, emptying over the boost's
// nominal length of game time while the boost runs, still while the game is frozen, full again when
// hidden.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "app/data/ShippedData.h"
#include "app/scene/RunTuning.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "world/BoostTimeBar.h"

namespace world {
namespace {

// Checks one timer bar at a time against a GameManager whose boost flags and lengths the tests set
// by hand. Each test runs once per boost, with the Bar parameter naming the flag and the length to
// use. Showing the bar fills it and takes in the length; frames then drain it while the flag is
// set and the game clock runs.
constexpr float kStep = 1.f / 16.f;  // exact in binary

struct Bar {
    const char* name;
    BoostTimeBar::Boost boost;
    // Returns a reference, so a test can switch the boost on through it; `seconds` likewise lets a
    // test both read the length and replace it.
    std::function<bool&(core::GameManager&)> flag;
    std::function<float&(core::GameManager&)> seconds;
};

/// Names the case in test listings.
void PrintTo(const Bar& c, std::ostream* os) {
    *os << c.name;
}

class BoostTimeBarTest : public ::testing::TestWithParam<Bar> {
  protected:
    void SetUp() override {
        // Left inactive, so the flags and lengths change only when a test changes them.
        gm = &world.CreateObject("GameManager", nullptr, false).AddComponent<core::GameManager>();
        app::TuneRunController(*gm, app::test::ShippedData());
        // Starts hidden, because the moment of showing is part of what the tests check.
        bar = &world.CreateObject("TimerBar", nullptr, false);
        fill = &bar->AddComponent<engine::Image>();
        fill->type = engine::ImageType::Filled;
        auto& timer = bar->AddComponent<BoostTimeBar>();
        timer.gameManager = gm;
        timer.image = fill;
        timer.boost = GetParam().boost;
    }
    void Run(float seconds) {
        // Always runs whole frames, so a time that is no multiple of 1/16 second is rounded up.
        // Half a boost comes out exact only if the boost's length is a multiple of 1/8 second.
        for (float t = 0.f; t < seconds; t += kStep) world.Frame(kStep);
    }

    engine::World world;
    core::GameManager* gm = nullptr;
    engine::GameObject* bar = nullptr;
    engine::Image* fill = nullptr;
};

TEST_P(BoostTimeBarTest, AFullBarEmptiesInTheBoostsLengthOfGameTime) {
    const float length = GetParam().seconds(*gm);
    GetParam().flag(*gm) = true;
    fill->fillAmount = 0.3f;  // what an earlier run left
    bar->SetActive(true);
    EXPECT_FLOAT_EQ(fill->fillAmount, 1.f);
    Run(length / 2.f);
    EXPECT_NEAR(fill->fillAmount, 0.5f, 1e-4f);
    world.SetTimeScale(0.f);
    // These 48 frames pass in real time only, so the bar must still be at half.
    Run(3.f);
    EXPECT_NEAR(fill->fillAmount, 0.5f, 1e-4f) << "frozen with the game";
    world.SetTimeScale(1.f);
    Run(length / 2.f);
    EXPECT_NEAR(fill->fillAmount, 0.f, 1e-4f);
    Run(2.f);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.f) << "never below empty";
    bar->SetActive(false);
    EXPECT_FLOAT_EQ(fill->fillAmount, 1.f);
}

TEST_P(BoostTimeBarTest, StandsStillWhileItsBoostIsOffAndReadsTheLengthWhenShown) {
    // Set before the bar is shown, so that the new length is the one it uses.
    GetParam().seconds(*gm) = 4.f;
    bar->SetActive(true);
    Run(2.f);
    EXPECT_FLOAT_EQ(fill->fillAmount, 1.f);
    GetParam().flag(*gm) = true;
    Run(1.f);
    // The 2 seconds with the boost off cost nothing; 1 second of the 4 then leaves 3/4.
    EXPECT_NEAR(fill->fillAmount, 0.75f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Bars, BoostTimeBarTest,
    ::testing::Values(Bar{"Double", BoostTimeBar::Boost::DoubleExp,
                          [](core::GameManager& g) -> bool& { return g.isDoubleExp; },
                          [](core::GameManager& g) -> float& { return g.BoostDoubleEXPTime; }},
                      Bar{"Stack", BoostTimeBar::Boost::StackExp,
                          [](core::GameManager& g) -> bool& { return g.isStackExp; },
                          [](core::GameManager& g) -> float& { return g.StackExpTime; }}),
    [](const ::testing::TestParamInfo<Bar>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace world
