// The hurt feedback on the dinosaur's picture and on the health bar.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "player/DinoShake.h"
#include "player/HealthBarShake.h"

namespace player {
namespace {

using engine::Vec2;

constexpr float kFrame = 0.02f;
constexpr Vec2 kRest{0.2f, 1.5f};

// Both shaken objects hang under one player and rest at the same local place, so Run can measure
// either against kRest. The dinosaur carries a glow as child and the bar three pips, which lets
// the flicker test see whether children are reached.
class Shakes : public ::testing::Test {
  protected:
    Shakes() {
        engine::GameObject& player = world.CreateObject("Player");
        // Created inactive so that the resting place and the sprites are there before the shake
        // component starts.
        dinoObject = &world.CreateObject("Dino", &player, false);
        dinoObject->transform().localPosition = kRest;
        dinoSprite = &dinoObject->AddComponent<engine::SpriteRenderer>();
        glow = &world.CreateObject("Glow", dinoObject).AddComponent<engine::SpriteRenderer>();
        dino = &dinoObject->AddComponent<DinoShake>();
        dinoObject->SetActive(true);
        barObject = &world.CreateObject("HealthBar", &player, false);
        barObject->transform().localPosition = kRest;
        for (const char* name : {"Health1", "Health2", "Health3"})
            pips.push_back(
                &world.CreateObject(name, barObject).AddComponent<engine::SpriteRenderer>());
        pips[2]->gameObject().SetActive(false);  // a lost pip still flickers with the bar
        bar = &barObject->AddComponent<HealthBarShake>();
        barObject->SetActive(true);
        world.Frame(kFrame);
    }
    /// Runs frames for `seconds` of game time; returns the largest offset from rest.
    Vec2 Run(float seconds, engine::GameObject& watched) {
        Vec2 largest{};
        // The small allowance keeps rounding in the summed frame times from adding one more frame.
        const double until = world.time() + seconds - 1e-4;
        while (world.time() < until) {
            world.Frame(kFrame);
            const Vec2 off = watched.transform().localPosition - kRest;
            // The largest x and y are kept apart and may come from different frames.
            largest = {std::max(largest.x, std::abs(off.x)), std::max(largest.y, std::abs(off.y))};
        }
        return largest;
    }

    engine::World world;
    engine::GameObject* dinoObject = nullptr;
    engine::SpriteRenderer* dinoSprite = nullptr;
    engine::SpriteRenderer* glow = nullptr;
    DinoShake* dino = nullptr;
    engine::GameObject* barObject = nullptr;
    std::vector<engine::SpriteRenderer*> pips;
    HealthBarShake* bar = nullptr;
};

TEST_F(Shakes, AFlickerOfFiveHidesFiveTimesAndEndsVisible) {
    dino->Flicker(5);
    bar->Flicker(5);
    EXPECT_EQ(dinoSprite->color.a, 0.f);
    EXPECT_EQ(glow->color.a, 0.f);  // the glow goes with the dinosaur
    for (engine::SpriteRenderer* pip : pips) EXPECT_EQ(pip->color.a, 0.f);
    // Flicker hides at once, as the checks above show, so the first hiding is counted before the
    // loop and later ones on each change from visible to hidden.
    int hidings = 1;
    bool wasHidden = true;
    const double until = world.time() + 0.7;  // about half a second
    while (world.time() < until) {
        world.Frame(kFrame);
        const bool hidden = dinoSprite->color.a == 0.f;
        if (hidden && !wasHidden) ++hidings;
        wasHidden = hidden;
    }
    EXPECT_EQ(hidings, 5);
    EXPECT_EQ(dinoSprite->color.a, 1.f);
    EXPECT_EQ(glow->color.a, 1.f);
    for (engine::SpriteRenderer* pip : pips) EXPECT_EQ(pip->color.a, 1.f);
}

TEST_F(Shakes, AFlickerRunsOnGameTime) {
    dino->Flicker(1);
    world.SetTimeScale(0.f);
    // Thirty frames of 0.02 s would be 0.6 s, far longer than a single flicker takes, yet at time
    // scale 0 the sprite stays hidden.
    for (int i = 0; i < 30; ++i) world.Frame(kFrame);
    EXPECT_EQ(dinoSprite->color.a, 0.f);
    world.SetTimeScale(1.f);
    Run(0.12f, *dinoObject);
    EXPECT_EQ(dinoSprite->color.a, 1.f);
}

TEST_F(Shakes, TheDinosaurShakesEveryWayForTwoSecondsAndComesBack) {
    dino->ShakeDinoPos();
    // The extra 0.1 s lets the shake end and the object return before the resting place is
    // compared.
    const Vec2 largest = Run(DinoShake::kShakeSeconds + 0.1f, *dinoObject);
    EXPECT_GT(largest.x + largest.y, 0.f);
    EXPECT_LE(largest.x, DinoShake::kShakeStrength + 1e-4f);
    EXPECT_LE(largest.y, DinoShake::kShakeStrength + 1e-4f);
    EXPECT_EQ(dinoObject->transform().localPosition, kRest);
}

TEST_F(Shakes, TheHealthBarShakesSidewaysOnly) {
    bar->ShakeHealthBarPos();
    const Vec2 largest = Run(HealthBarShake::kShakeSeconds + 0.1f, *barObject);
    EXPECT_GT(largest.x, HealthBarShake::kShakeStrength * 0.5f);
    EXPECT_LE(largest.x, HealthBarShake::kShakeStrength + 1e-4f);
    // Compared exactly, since a sideways shake has no reason to touch the vertical position.
    EXPECT_EQ(largest.y, 0.f);
    EXPECT_EQ(barObject->transform().localPosition, kRest);
}

TEST_F(Shakes, AHitDuringAShakeDoesNotMoveTheRestingPlace) {
    dino->ShakeDinoPos();
    bar->ShakeHealthBarPos();
    // The second hit arrives 1.5 s into the dinosaur's 2 s shake, while it may be off its place.
    // If that moment's position were taken as the new rest, the final comparison would fail.
    Run(1.5f, *dinoObject);  // the next hit comes after the 1.5 s protection
    dino->ShakeDinoPos();
    bar->ShakeHealthBarPos();
    Run(DinoShake::kShakeSeconds + 0.1f, *dinoObject);
    EXPECT_EQ(dinoObject->transform().localPosition, kRest);
    EXPECT_EQ(barObject->transform().localPosition, kRest);
}

}  // namespace
}  // namespace player
