// The EXP bar: its ratio, rising only, the sparkle 0.6 s after a rise, the anchor's world
// position and the restart at a level-up.
#include <gtest/gtest.h>

#include "core/RecordingServices.h"
#include "core/StageController.h"
#include "core/UpdateExp.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace core {
namespace {

constexpr float kStep = 1.f / 60;
constexpr std::int32_t kRequiredAtZero = 40;
constexpr std::int32_t kRequiredAtFive = 60;
// The anchor's centre on screen: one world unit right of and above the centre of a camera
// of size 5 at the origin (192 reference pixels per unit).
constexpr engine::Vec2 kPointCentre{732.f, 768.f};
constexpr engine::Vec2 kPointSize{24.f, 24.f};

// Builds a stage table, a canvas and a bar with its anchor, and activates the bar last, when
// everything it reads is ready.
class UpdateExpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The bar creates its sparkle from this resource. A plain rectangle is enough, as the
        // tests only look at its name and position.
        world.resources().Register(
            {"Exp", [](engine::GameObject& o) {
                 o.AddComponent<engine::RectTransform>().sizeDelta = {48.f, 48.f};
             }});
        world.CreateObject("Camera").AddComponent<engine::Camera>().orthographicSize = 5.f;

        engine::GameObject& stageObject = world.CreateObject("Stage", nullptr, false);
        stage = &stageObject.AddComponent<StageController>();
        // Level 5 alone needs 60 and the others 40, so the level-up test can tell whether the
        // requirement was renewed.
        for (std::int32_t l = 0; l < kLevelCount; ++l)
            stage->stageLevels.push_back({l, l == 5 ? kRequiredAtFive : kRequiredAtZero});
        // Activated before the bar, whose first ratio divides by the requirement loaded here.
        stageObject.SetActive(true);

        engine::GameObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        bar = &world.CreateObject("ExpBar", &canvas, false);
        bar->AddComponent<engine::RectTransform>().Place({0.f, 0.f}, {}, {1080.f, 100.f});
        slider = &bar->AddComponent<engine::Slider>();
        point = &world.CreateObject("ExpPoint", bar);
        // The offset is the corner, so half the size is taken off the centre: 732 - 12 and 768 -
        // 12 give {720, 756}.
        point->AddComponent<engine::RectTransform>().Place(
            {0.f, 0.f}, kPointCentre - kPointSize * 0.5f, kPointSize);
        exp = &bar->AddComponent<UpdateExp>();
        exp->stageController = stage;
        exp->playerStats = &stats;
        exp->ExpPoint = point;
        exp->expSlider = slider;
        // Set before activation, so the bar opens at 10 / 40 = 0.25.
        stats.playerExp = 10;
        bar->SetActive(true);
        world.Frame(kStep);
    }
    void Run(float seconds) {
        for (float t = 0.f; t < seconds; t += kStep) world.Frame(kStep);
    }
    [[nodiscard]] int Sparkles() const {
        int n = 0;
        // Counts only direct children called "Exp", so the anchor, also a child of the bar, is
        // left out.
        for (const engine::GameObject* child : bar->transform().children())
            n += child->name() == "Exp" ? 1 : 0;
        return n;
    }

    // Declared before the world, so it is still live while the world's components are destroyed.
    testing::RecordingAnalytics analytics;
    engine::World world;
    PlayerStatsSO stats;
    StageController* stage = nullptr;
    engine::GameObject* bar = nullptr;
    engine::GameObject* point = nullptr;
    engine::Slider* slider = nullptr;
    UpdateExp* exp = nullptr;

  private:
};

TEST_F(UpdateExpTest, ShowsTheShareOfTheRequirementAtStart) {
    EXPECT_EQ(UpdateExp::Instance, exp);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_FLOAT_EQ(exp->requiredExp, 40.f);
    EXPECT_FLOAT_EQ(exp->currentExp, 10.f);
}

TEST_F(UpdateExpTest, RisesWithEveryMealAndSparklesAfterSixTenths) {
    stats.playerExp = 20;
    world.Frame(kStep);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    // The checks at 0.55 s and 0.65 s after the rise enclose the 0.6 s delay.
    Run(0.55f);
    EXPECT_EQ(Sparkles(), 0);
    Run(0.1f);
    ASSERT_EQ(Sparkles(), 1);
    // A new child goes to the end of the list, so the last one is the sparkle and not the anchor.
    const engine::GameObject* sparkle = bar->transform().children().back();
    const engine::Vec2 centre = engine::RectTransform::RectOf(*sparkle).Center();
    EXPECT_NEAR(centre.x, kPointCentre.x, 0.5f);
    EXPECT_NEAR(centre.y, kPointCentre.y, 0.5f);
}

TEST_F(UpdateExpTest, OnlyRisesAndStopsWhenFull) {
    stats.playerExp = 20;
    world.Frame(kStep);
    // 5 of 40 would be 0.125, but the bar keeps the 0.5 it has reached.
    stats.playerExp = 5;
    world.Frame(kStep);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f) << "only a level-up lowers the bar";
    // 90 of 40 is 2.25, which the bar holds at 1.
    stats.playerExp = 90;
    world.Frame(kStep);
    EXPECT_FLOAT_EQ(slider->value(), 1.f);
}

TEST_F(UpdateExpTest, TracksTheAnchorInTheWorld) {
    EXPECT_NEAR(exp->pos.x, 1.f, 1e-4f);
    EXPECT_NEAR(exp->pos.y, 1.f, 1e-4f);
    // The anchor stays fixed on screen, one unit right of and above the camera's centre, so moving
    // the camera to (3, -2) moves its world point to (4, -1) with the next frame.
    engine::Camera::main->transform().SetPosition({3.f, -2.f});
    world.Frame(kStep);
    EXPECT_NEAR(exp->pos.x, 4.f, 1e-4f);
    EXPECT_NEAR(exp->pos.y, -1.f, 1e-4f);
}

TEST_F(UpdateExpTest, ALevelUpRestartsTheBarAndLogsTheShownLevel) {
    engine::test::LogCapture log;
    stats.playerLevel = 5;
    stats.playerExp = 0;
    // The stage must change level before the bar does, because the bar's LevelUp takes no argument
    // and picks up the requirement the stage holds at that moment.
    stage->LevelUp(5);
    exp->LevelUp();
    EXPECT_FLOAT_EQ(slider->value(), 0.f);
    EXPECT_FLOAT_EQ(exp->requiredExp, static_cast<float>(kRequiredAtFive));
    EXPECT_FLOAT_EQ(exp->currentExp, 0.f);
    // Stored level 5 is reported as 6, the number the player sees.
    EXPECT_EQ(analytics.events, std::vector<std::string>{"level_up 6"});
    EXPECT_TRUE(log.Has(engine::log::Level::Info, "Level Up :6"));
    // 30 of 60 is 0.5; against the old requirement of 40 it would be 0.75.
    stats.playerExp = 30;
    world.Frame(kStep);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f) << "against the new level's requirement";
}

}  // namespace
}  // namespace core
