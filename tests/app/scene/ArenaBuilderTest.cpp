// The arena: a background that covers the widest view, and side walls on the FlipWall
// layer that every level's dinosaur reaches before the screen border stops it.
#include "app/scene/ArenaBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "app/data/GameData.h"
#include "app/data/ShippedData.h"
#include "app/content/art/ArenaArt.h"
#include "app/content/art/BackgroundArt.h"
#include "engine/FrameRunner.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Physics.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "player/BGChange.h"

namespace app {
namespace {

using engine::Vec2;

using test::ShippedData;

// Width over height of the view. An orthographic size is half the view's height, so size times
// this is half its width.
constexpr float kAspect = engine::kUiReferenceWidth / engine::kUiReferenceHeight;
// The smallest positive float. Added to an ordinary coordinate it changes nothing, so the ray has
// in effect no length and tests the point itself, not what lies ahead of it.
constexpr float kProbe = std::numeric_limits<float>::denorm_min();

// GoogleTest makes a new fixture for each test, so the camera sizes set in one test do not reach
// the next.
class ArenaBuilderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        camera_ = &world_.CreateObject("Main Camera").AddComponent<engine::Camera>();
        BuildArena(world_, ShippedData().arena.WidestCameraSize());
    }
    /// What the facing probe of a player standing there finds.
    [[nodiscard]] bool InWall(Vec2 at) {
        // The mask keeps other layers out of the answer, and with a ray this short the rightward
        // direction serves for both walls.
        return world_.physics()
            .Raycast(at, {1.f, 0.f}, kProbe, engine::LayerMask("FlipWall"))
            .has_value();
    }

    engine::World world_;
    // Points at a component that belongs to world_, so it must not be used beyond the world's
    // lifetime.
    engine::Camera* camera_ = nullptr;
};

TEST_F(ArenaBuilderTest, BackgroundCoversTheWidestViewWithOneOfFourPictures) {
    DefineArenaArt();
    DefineBackgroundArt();
    engine::GameObject* bg = world_.Find("Background");
    ASSERT_NE(bg, nullptr);
    const auto* sprite = bg->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    // The sprite must span the full view at its widest, twice the orthographic size in height and
    // that times the aspect in width. The small allowance absorbs float rounding.
    const Vec2 size = sprite->worldSize();
    const float widest = ShippedData().arena.WidestCameraSize();
    EXPECT_GE(size.y, 2.f * widest - 1e-3f);
    EXPECT_GE(size.x, 2.f * widest * kAspect - 1e-3f);
    EXPECT_LT(sprite->sortingOrder, 0);
    // The picture is read after one frame has run, which gives the background's component its turn
    // to choose. The choice may differ, so any of the four names passes.
    world_.Frame(engine::test::kFrameStep);
    const std::array<std::string, 4> pictures{"bg_meadow", "bg_desert", "bg_swamp", "bg_volcano"};
    EXPECT_EQ(bg->GetComponent<player::BGChange>()->sprites.size(), pictures.size());
    EXPECT_NE(std::find(pictures.begin(), pictures.end(), sprite->picture), pictures.end());
}

TEST_F(ArenaBuilderTest, WallsAreBareTriggersOnTheFlipWallLayer) {
    for (const char* name : {"FlipWallLeft", "FlipWallRight"}) {
        engine::GameObject* wall = world_.Find(name);
        ASSERT_NE(wall, nullptr) << name;
        EXPECT_EQ(wall->layer, engine::layers::kFlipWall) << name;
        EXPECT_NE(wall->GetComponent<engine::BoxCollider2D>(), nullptr) << name;
        // The search takes in the children too, so a body added below the wall would also be
        // caught.
        EXPECT_EQ(wall->GetComponentInChildren<engine::Rigidbody2D>(), nullptr) << name;
        EXPECT_EQ(wall->tag, "Untagged") << name;  // enemies leave on "Wall" only
    }
}

TEST_F(ArenaBuilderTest, EveryLevelReachesBothWallsAndTheMiddleIsFree) {
    const GameData& data = ShippedData();
    const std::vector<float>& sizes = data.arena.cameraSizeByLevel;
    // The level indexes both the camera sizes and the players, so the two tables must run in
    // parallel.
    for (std::size_t level = 0; level < sizes.size(); ++level) {
        camera_->orthographicSize = sizes[level];
        world_.Frame(engine::test::kFrameStep);  // the walls follow the zoom
        // With a half width of 3 and a collider 1 wide, the player's centre gets no further than
        // 2.5. The wall must reach in to that point, yet leave 1.5, halfway to the edge, free.
        const float halfWidth = sizes[level] * kAspect;
        // The border stops the collider at the screen's edge.
        const float furthest = halfWidth - data.players[level].collider.x / 2.f;
        // The left wall is probed at a height of 1 instead of 0, so the test does not rest on the
        // centre line alone.
        EXPECT_TRUE(InWall({furthest, 0.f})) << "level " << level;
        EXPECT_TRUE(InWall({-furthest, 1.f})) << "level " << level;
        EXPECT_FALSE(InWall({0.f, 0.f})) << "level " << level;
        EXPECT_FALSE(InWall({halfWidth * 0.5f, 0.f})) << "level " << level;
        // Tall enough for the top and bottom of the view.
        EXPECT_TRUE(InWall({furthest, sizes[level] * 0.95f})) << "level " << level;
    }
}

}  // namespace
}  // namespace app
