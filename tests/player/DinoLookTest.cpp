/*
 * Checks how DinoLook animates a dinosaur from the isMoving flag of its parent's Animator: slow
 * breathing while standing, a four-picture cycle with an upward bob while walking. The fixture
 * builds the player with the dinosaur as its child, and Run advances frames and gathers the
 * pictures shown. The tests compare position and scale with the rest pose the object started from,
 * also after a shake and with time stopped.
 */
#include "player/DinoLook.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Art.h"
#include "engine/render/SpriteRenderer.h"
#include "player/DinoShake.h"

namespace player {
namespace {

using engine::Vec2;

constexpr float kFrame = 1.f / 60.f;
// Neither value is a default, so a look that overwrote the object's own pose instead of moving
// around it would be noticed.
constexpr Vec2 kRest{0.f, 0.4f};
constexpr Vec2 kScale{0.5f, 0.5f};

class Look : public ::testing::Test {
  protected:
    Look() {
        // A level of its own: the game's pictures stay as they are.
        engine::Art::Define("dino_42", 320, 320, [](cairo_t*, double, double) {});
        engine::GameObject& player = world.CreateObject("Player");
        anim = &player.AddComponent<engine::Animator>();
        // Inactive until pose, sprite and level are set, since the look takes its rest pose and
        // pictures from them.
        dino = &world.CreateObject("Dino", &player, false);
        dino->transform().localPosition = kRest;
        dino->transform().localScale = kScale;
        sprite = &dino->AddComponent<engine::SpriteRenderer>();
        dino->AddComponent<DinoLook>().level = 42;
        dino->SetActive(true);
        world.Frame(kFrame);
    }
    void Walk(bool on) { anim->SetBool("isMoving", on); }
    /// Runs frames for `seconds`; returns the pictures shown, in order, without repeats.
    std::vector<std::string> Run(float seconds) {
        std::vector<std::string> shown;
        // Adding 0.5 rounds to the nearest frame. One second may divide to slightly under 60, and
        // plain truncation would then run only 59.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            world.Frame(kFrame);
            // Only neighbouring repeats are dropped, so a picture that returns in a later cycle is
            // listed again.
            if (shown.empty() || shown.back() != sprite->picture) shown.push_back(sprite->picture);
        }
        return shown;
    }

    engine::World world;
    engine::Animator* anim = nullptr;
    engine::GameObject* dino = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
};

TEST_F(Look, StandingShowsTheStandingPictureAndBreathesInPlace) {
    EXPECT_EQ(sprite->picture, "dino_42");
    // Both starting values lie outside the real range, so the first frame replaces them.
    float lowest = 10.f, highest = 0.f;
    for (int i = 0; i < 150; ++i) {
        world.Frame(kFrame);
        lowest = std::min(lowest, dino->transform().localScale.y);
        highest = std::max(highest, dino->transform().localScale.y);
    }
    EXPECT_LT(lowest, kScale.y);
    EXPECT_GT(highest, kScale.y);
    // A tenth of the 0.5 scale allows at most 0.05 between the lowest and highest point.
    EXPECT_LT(highest - lowest, kScale.y * 0.1f);  // slow and slight
    EXPECT_EQ(sprite->picture, "dino_42");
}

TEST_F(Look, WalkingCyclesFourPicturesAtEightPerSecond) {
    Walk(true);
    // 60 frames at eight pictures per second hold each one for 7.5 frames, which gives eight
    // entries, or two full cycles.
    const std::vector<std::string> shown = Run(1.f);
    const std::vector<std::string> cycle{"dino_42_walk0", "dino_42_walk1", "dino_42_walk2",
                                         "dino_42_walk3"};
    ASSERT_EQ(shown.size(), 8u);
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], cycle[i % 4]);
}

TEST_F(Look, WalkingBobsTheBodyUpAndStoppingPutsItBack) {
    Walk(true);
    float highest = kRest.y;
    for (int i = 0; i < 30; ++i) {
        world.Frame(kFrame);
        // The bob only lifts the body; the tiny margin is for float rounding.
        EXPECT_GE(dino->transform().localPosition.y, kRest.y - 1e-5f);
        highest = std::max(highest, dino->transform().localPosition.y);
    }
    EXPECT_GT(highest, kRest.y);
    Walk(false);
    world.Frame(kFrame);
    EXPECT_EQ(sprite->picture, "dino_42");
    EXPECT_NEAR(dino->transform().localPosition.y, kRest.y, 0.01f);
}

TEST_F(Look, AShakeShowsOverTheLookAndLeavesNoDrift) {
    auto& shake = dino->AddComponent<DinoShake>();
    // The shake moves the same position as the bob, so it is tried both walking and standing; an
    // offset left by either would show as drift.
    for (bool walking : {true, false}) {
        Walk(walking);
        Run(0.3f);
        shake.ShakeDinoPos();
        Run(DinoShake::kShakeSeconds + 0.1f);
        Walk(false);
        Run(DinoLook::kBreathSeconds);  // a whole breath: back where it started
        EXPECT_NEAR(dino->transform().localPosition.x, kRest.x, 1e-4f);
        EXPECT_NEAR(dino->transform().localPosition.y, kRest.y, 0.005f);
    }
}

TEST_F(Look, AFrozenGameHoldsThePose) {
    Walk(true);
    Run(0.2f);
    const std::string pose = sprite->picture;
    world.SetTimeScale(0.f);
    // A single entry over 60 frames means that the picture stayed in mid-walk and did not fall
    // back to standing.
    EXPECT_EQ(Run(1.f), std::vector<std::string>{pose});
}

}  // namespace
}  // namespace player
