// The effect templates: each one loads by name, draws above the dinosaurs and removes
// itself; the clock it follows and the scale its owner gives it hold.
#include "app/scene/EffectPrefabs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/FrameRunner.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "world/Fx_lightball.h"

namespace app {
namespace {

using engine::GameObject;
using engine::test::RunFrames;

// Used as the upper limit for an effect's life: a test runs this many frames and then expects the
// object to be gone. An effect made to live longer needs a larger count here.
constexpr int kThreeSeconds = 180;  // frames: longer than any effect lives

// Each test gets its own world, and the templates are registered in that world's resources, so
// Make can load them by name and nothing spawned in one test is seen by the next.
class EffectPrefabsTest : public ::testing::Test {
  protected:
    void SetUp() override { RegisterEffectPrefabs(world_.resources()); }

    GameObject& Make(const char* name, GameObject* parent = nullptr) {
        const engine::Prefab* prefab = world_.resources().Load(name);
        EXPECT_NE(prefab, nullptr) << name;
        return world_.Instantiate(*prefab, {1.f, 2.f}, 0.f, parent);
    }
    // Looks among inactive objects too, so an effect that only switched itself off still counts as
    // present. Only real removal passes.
    [[nodiscard]] bool Gone(const char* name) const {
        return world_.FindIncludingInactive(name) == nullptr;
    }

    engine::World world_;
};

TEST_F(EffectPrefabsTest, EveryWorldEffectDrawsAboveTheDinosaursAndRemovesItself) {
    for (const char* name : {"Fx_appear", "Fx_levelup", "Fx_lightball", "FX_die", "Fx_Bomb"}) {
        GameObject& fx = Make(name);
        std::vector<engine::SpriteRenderer*> sprites;
        fx.GetComponentsInChildren(sprites, true);
        EXPECT_FALSE(sprites.empty()) << name;
        // The check covers each sprite under the effect, not just the first, because a single
        // child with a lower order could slip behind a dinosaur while the rest shows.
        for (const engine::SpriteRenderer* s : sprites) {
            EXPECT_GE(s->sortingOrder, kEffectSortingOrder) << name;
            EXPECT_FALSE(s->picture.empty()) << name;
        }
        // The effect runs out before the loop makes the next one, so the lookup by name concerns
        // this effect alone.
        RunFrames(world_, kThreeSeconds);  // the light ball fades: there is no EXP bar
        EXPECT_TRUE(Gone(name)) << name;
    }
}

TEST_F(EffectPrefabsTest, TheBarSparkleIsUiUnderTheBarAndGoes) {
    GameObject& canvas = world_.CreateObject("HUD");
    canvas.AddComponent<engine::Canvas>();
    GameObject& bar = world_.CreateObject("Bar", &canvas);
    bar.AddComponent<engine::RectTransform>();
    GameObject& sparkle = Make("Exp", &bar);
    EXPECT_NE(sparkle.GetComponent<engine::RectTransform>(), nullptr);
    std::vector<engine::Image*> images;
    sparkle.GetComponentsInChildren(images, true);
    EXPECT_FALSE(images.empty());
    // The sparkle lives on the canvas, so its pictures must be Images. A SpriteRenderer here would
    // mean a world effect was built in its place.
    std::vector<engine::SpriteRenderer*> sprites;
    sparkle.GetComponentsInChildren(sprites, true);
    EXPECT_TRUE(sprites.empty());
    RunFrames(world_, kThreeSeconds);
    EXPECT_TRUE(Gone("Exp"));
    // The sparkle is a child of the bar and must remove only itself; taking its parent along would
    // remove the bar from the HUD.
    EXPECT_FALSE(Gone("Bar"));
}

TEST_F(EffectPrefabsTest, LevelUpPlaysOnUnderTheFrozenPopupTheBiteWaits) {
    Make("Fx_levelup");
    Make("FX_die");
    // Time stops before the first frame runs, so neither effect has used up any of its life. After
    // 180 frames the level-up is gone, which means it ignores the time scale, while the bite is
    // still there because it follows the scaled clock.
    world_.SetTimeScale(0.f);
    RunFrames(world_, kThreeSeconds);
    EXPECT_TRUE(Gone("Fx_levelup"));
    EXPECT_FALSE(Gone("FX_die"));
}

TEST_F(EffectPrefabsTest, TheBiteKeepsTheScaleItsEnemyGivesIt) {
    GameObject& bite = Make("FX_die");
    bite.transform().localScale = {1.75f, 1.75f};
    // Ten frames give the bite's own animation time to overwrite the scale. The count must stay
    // short: after kThreeSeconds the bite has removed itself and the reference would no longer be
    // valid.
    RunFrames(world_, 10);
    EXPECT_FLOAT_EQ(bite.transform().localScale.x, 1.75f);
}

TEST_F(EffectPrefabsTest, EffectsAtThePlayerGrowWithTheZoomOut) {
    GameObject& cam = world_.CreateObject("Camera");
    // The camera must exist before the effects are made, since their scale is read straight after
    // Make with no frame in between. A view of 8 against an opening view of 4 gives a scale of 2.
    cam.AddComponent<engine::Camera>().orthographicSize = 8.f;  // twice the opening view
    for (const char* name : {"Fx_appear", "Fx_levelup", "Fx_lightball"})
        EXPECT_FLOAT_EQ(Make(name).transform().localScale.x, 2.f) << name;
}

TEST_F(EffectPrefabsTest, TheLightBallFlies) {
    EXPECT_NE(Make("Fx_lightball").GetComponent<world::Fx_lightball>(), nullptr);
}

}  // namespace
}  // namespace app
