// The per-level player templates: what each one is made of, in which order, and how its
// picture, glow and health bar sit on the collider.
#include "app/scene/PlayerPrefabs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/data/GameData.h"
#include "app/content/art/DinoArt.h"
#include "core/GetPlayerStats.h"
#include "core/Records.h"
#include "engine/Animator.h"
#include "engine/FrameRunner.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Physics.h"
#include "engine/Prefab.h"
#include "engine/World.h"
#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/packages/TouchDrag.h"
#include "player/DinoLook.h"
#include "player/DinoShake.h"
#include "player/HealthBarShake.h"
#include "player/JoystickController.h"
#include "player/PlayerController.h"
#include "player/PlayerManager.h"
#include "player/PlayerMovement.h"
#include "player/ScreenBorder.h"

namespace app {
namespace {

using engine::GameObject;

constexpr float kTol = 1e-3f;
// The feet are 300 - 160 = 140 px below the middle of the picture, which is 1.4 units at 100 px
// per unit. If the drawing's ground line moves, this number must move with it.
constexpr float kFeetBelowCentre = 1.4f;  // picture units: y = 300 of 320 at 100 px per unit

// Spawns players from templates made for a fresh world in each test, while the game data and the
// dinosaur pictures are prepared once for the whole suite.
class PlayerPrefabsTest : public ::testing::Test {
  protected:
    // Runs once, before the first test. The data is shared by all tests of the suite, so a test
    // must not change it; one that needs other values should work on a copy.
    static void SetUpTestSuite() {
        data_ = LoadGameData(std::string(CHOMP_SOURCE_DATA_DIR) + "/game.json");
        DefineDinoArt();
    }
    void SetUp() override {
        // The joystick object is created inactive: the templates only need a pointer to its
        // component, and no test here steers with it.
        joystick_ = &world_.CreateObject("Joystick", nullptr, false)
                         .AddComponent<player::JoystickController>();
        prefabs_ = MakePlayerPrefabs(world_.resources(), data_, stats_, joystick_);
    }
    // Spawns at the origin, which lets the tests read world positions as offsets from the
    // collider's centre. A level outside the list makes at() throw instead of reading past its
    // end.
    GameObject& Make(int level) { return world_.Instantiate(*prefabs_.at(level), {}); }
    static GameObject& Part(const GameObject& o, const char* path) {
        GameObject* part = o.FindChild(path);
        EXPECT_NE(part, nullptr) << path;
        return *part;
    }

    static inline GameData data_;
    // Declared before the world, so it is destroyed after it and is still in place while the world
    // is torn down.
    engine::test::LogCapture log_;  // the run controllers are not in this scene
    engine::World world_;
    core::PlayerStatsSO stats_;
    player::JoystickController* joystick_ = nullptr;
    std::vector<const engine::Prefab*> prefabs_;
};

TEST_F(PlayerPrefabsTest, OneNamedTemplatePerLevelKeptAcrossCalls) {
    ASSERT_EQ(prefabs_.size(), static_cast<std::size_t>(core::kLevelCount));
    for (int level = 0; level < core::kLevelCount; ++level)
        EXPECT_EQ(prefabs_[level]->name, "Player_" + std::to_string(level));
    core::PlayerStatsSO other;
    // Compares the template pointers, not their contents. A second call with other stats must
    // update the existing templates, because pointers kept from the first call have to stay valid.
    EXPECT_EQ(MakePlayerPrefabs(world_.resources(), data_, other, joystick_), prefabs_);
}

TEST_F(PlayerPrefabsTest, RootCarriesThePlayerComponentsInOrderWithTheirSettings) {
    const int level = 5;
    GameObject& o = Make(level);
    EXPECT_EQ(o.tag, "Player");
    const auto& components = o.components();
    ASSERT_GE(components.size(), 2u);
    // The first two components are read by position, since GetComponent would find them wherever
    // they stood. The body must come first and the collider second.
    EXPECT_NE(dynamic_cast<engine::Rigidbody2D*>(components[0].get()), nullptr);
    auto* box = dynamic_cast<engine::BoxCollider2D*>(components[1].get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size, data_.players[level].collider);
    // The address is compared: the player has to work on the scene's own stats object, as changes
    // made to a copy would not reach the rest of the game.
    EXPECT_EQ(&o.GetComponent<core::GetPlayerStats>()->PlayerStats(), &stats_);
    EXPECT_EQ(o.GetComponent<player::PlayerManager>()->playerStats, &stats_);
    const auto* movement = o.GetComponent<player::PlayerMovement>();
    EXPECT_EQ(movement->movementJoystick, joystick_);
    EXPECT_FLOAT_EQ(movement->playerSpeed, data_.players[level].playerSpeed);
    const auto* border = o.GetComponent<player::ScreenBorder>();
    EXPECT_EQ(border->boxCollider, box);
    EXPECT_EQ(border->playerStatsSO, &stats_);
    // The border measures the picture, and that sits on the Dino child, so the reference has to
    // point there and not at the root.
    EXPECT_EQ(border->spriteRenderer, Part(o, "Dino").GetComponent<engine::SpriteRenderer>());
    EXPECT_FALSE(o.GetComponent<platform::TouchDrag>()->dragEnabled);
    EXPECT_NE(o.GetComponent<engine::Animator>(), nullptr);
    const auto* controller = o.GetComponent<player::PlayerController>();
    EXPECT_EQ(controller->p_Health_2, &Part(o, "HealthBar/Health2"));
    EXPECT_EQ(controller->p_Health_3, &Part(o, "HealthBar/Health3"));
}

TEST_F(PlayerPrefabsTest, ChildrenShowThisLevelsDinosaurWithGlowAndHearts) {
    for (const int level : {0, 9, 18}) {
        GameObject& o = Make(level);
        const std::string dino = "dino_" + std::to_string(level);
        GameObject& picture = Part(o, "Dino");
        EXPECT_NE(picture.GetComponent<player::DinoShake>(), nullptr);
        EXPECT_EQ(picture.GetComponent<player::DinoLook>()->level, level);
        const auto* sprite = picture.GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(sprite->picture, dino);
        const auto* glow = Part(o, "Dino/Glow").GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(glow->picture, dino + "_glow");
        // The glow is drawn behind the dinosaur and the hearts in front of it, so for each level
        // the orders must run glow, dinosaur, heart.
        EXPECT_LT(glow->sortingOrder, sprite->sortingOrder);
        GameObject& bar = Part(o, "HealthBar");
        EXPECT_NE(bar.GetComponent<player::HealthBarShake>(), nullptr);
        for (const char* pip : {"HealthBar/Health1", "HealthBar/Health2", "HealthBar/Health3"}) {
            const auto* heart = Part(o, pip).GetComponent<engine::SpriteRenderer>();
            EXPECT_EQ(heart->picture, "icon_heart") << pip;
            EXPECT_GT(heart->sortingOrder, sprite->sortingOrder) << pip;
        }
        // The player is destroyed and a frame is run before the next level is made, so only one
        // player is being examined at a time.
        world_.Destroy(o);
        world_.Frame(engine::test::kFrameStep);
    }
}

TEST_F(PlayerPrefabsTest, DinosaurIsItsLevelsHeightWithFeetOnTheCollidersBottom) {
    for (int level = 0; level < core::kLevelCount; ++level) {
        const PlayerLevelData& look = data_.players[level];
        GameObject& o = Make(level);
        const GameObject& picture = Part(o, "Dino");
        const auto* sprite = picture.GetComponent<engine::SpriteRenderer>();
        // The picture is 320 px or 3.2 units tall, so the scale is the height in the world divided
        // by 3.2. A dinosaur 1.6 units tall has scale 0.5, and its feet are 1.4 * 0.5 = 0.7 below
        // the picture's centre.
        const float scale = sprite->worldSize().y / 3.2f;
        EXPECT_NEAR(sprite->worldSize().y, look.height, kTol) << level;
        const float feet = picture.transform().position().y - kFeetBelowCentre * scale;
        // The collider is centred on the player at the origin, so its bottom is at minus half its
        // height: a collider 1.2 tall puts the feet at -0.6.
        EXPECT_NEAR(feet, -look.collider.y / 2.f, kTol) << level;
        // The bar floats over the head, which is above the collider's top.
        EXPECT_GT(Part(o, "HealthBar").transform().position().y, look.collider.y / 2.f) << level;
        world_.Destroy(o);
        world_.Frame(engine::test::kFrameStep);
    }
}

TEST_F(PlayerPrefabsTest, GlowTurnsWithItsDinosaur) {
    GameObject& o = Make(3);
    world_.Frame(engine::test::kFrameStep);
    auto* sprite = Part(o, "Dino").GetComponent<engine::SpriteRenderer>();
    const auto* glow = Part(o, "Dino/Glow").GetComponent<engine::SpriteRenderer>();
    // Both directions are tried, because a glow that could turn but never turn back would pass the
    // first step. The frame after each change gives the glow time to follow.
    for (const bool flipped : {true, false}) {
        sprite->flipX = flipped;
        world_.Frame(engine::test::kFrameStep);
        EXPECT_EQ(glow->flipX, flipped);
    }
}

TEST_F(PlayerPrefabsTest, HeartsHangUnderTheFeetWhenTheHeadReachesTheTopOfTheView) {
    engine::Camera& camera = world_.CreateObject("Camera").AddComponent<engine::Camera>();
    camera.orthographicSize = 5.f;
    GameObject& o = Make(6);
    const GameObject& bar = Part(o, "HealthBar");
    const float feet = -data_.players[6].collider.y / 2.f;
    // The view's top edge is at y = 5. At 0 there is room over the head, at 4 there is not, and
    // the second 0 shows that the hearts return to their place above.
    for (const float y : {0.f, 4.f, 0.f}) {
        o.transform().localPosition = {0.f, y};
        world_.Frame(engine::test::kFrameStep);
        const float local = bar.transform().localPosition.y;
        // Both sides are truth values: the bar must be below the feet at y = 4 and must not be at
        // y = 0. The feet are given relative to the player, so they are compared with the bar's
        // local position.
        EXPECT_EQ(local < feet, y > 0.f) << y;
        EXPECT_LT(bar.transform().position().y, camera.orthographicSize) << y;
    }
}

TEST_F(PlayerPrefabsTest, LaterInstancesUseTheLatestScenesJoystick) {
    auto& next =
        world_.CreateObject("Joystick2", nullptr, false).AddComponent<player::JoystickController>();
    // The returned list is dropped on purpose. Make still uses the templates from SetUp, so the
    // new joystick can only show up if this call changed those same templates.
    static_cast<void>(MakePlayerPrefabs(world_.resources(), data_, stats_, &next));
    EXPECT_EQ(Make(0).GetComponent<player::PlayerMovement>()->movementJoystick, &next);
}

}  // namespace
}  // namespace app
