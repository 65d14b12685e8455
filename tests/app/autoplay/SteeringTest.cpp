// The bot's steering on small arenas: one dinosaur or two, where the right move is plain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/autoplay/Steering.h"

namespace {

using app::autoplay::ArenaView;
using app::autoplay::Body;
using app::autoplay::ChooseDirection;
using engine::Vec2;

constexpr Vec2 kSmall{0.44f, 0.3f};  // half extents of a level-0 dinosaur
constexpr Vec2 kBig{0.56f, 0.38f};   // of a level-3 one

ArenaView Arena() {
    ArenaView v;
    v.playerPresent = true;
    v.player.position = {0.f, 0.f};
    v.player.half = kSmall;
    v.player.level = 0;
    v.playerSpeed = 2.6f;
    v.health = 3;
    v.viewHalf = {2.25f, 4.f};
    v.bottomMargin = 0.75f;
    return v;
}

Body Dino(Vec2 at, int level, float vx, Vec2 half) {
    Body b;
    b.position = at;
    b.half = half;
    b.level = level;
    b.exp = level + 1;
    b.velocity = {vx, 0.f};
    return b;
}

/// Follows a direction for a second as the game does: each frame the dinosaurs drift and
/// contacts are found, then the steering moves the player (held inside the view). True
/// when it touches the body on the way.
bool Touches(const ArenaView& v, Vec2 direction, const Body& body) {
    constexpr float kFrame = 1.f / 60.f, kSkin = 0.02f;  // Box2D finds contacts this close
    Vec2 p = v.player.position, e = body.position;
    for (int frame = 0; frame < 60; ++frame) {
        e += body.velocity * kFrame;
        if (std::abs(p.x - e.x) < v.player.half.x + body.half.x + kSkin &&
            std::abs(p.y - e.y) < v.player.half.y + body.half.y + kSkin)
            return true;
        p += direction * (v.playerSpeed * kFrame);
        p.x = std::clamp(p.x, v.player.half.x - v.viewHalf.x, v.viewHalf.x - v.player.half.x);
        p.y = std::clamp(p.y, v.player.half.y - v.viewHalf.y + v.bottomMargin,
                         v.viewHalf.y - v.player.half.y);
    }
    return false;
}

TEST(Steering, HeadsForAMealAndRunsFromAKiller) {
    ArenaView meal = Arena();
    meal.enemies.push_back(Dino({1.5f, 0.f}, 0, 0.f, kSmall));
    const auto toMeal = ChooseDirection(meal, std::nullopt);
    ASSERT_TRUE(toMeal);
    EXPECT_GT(toMeal->x, 0.8f);

    ArenaView killer = Arena();
    killer.enemies.push_back(Dino({-1.4f, 0.f}, 3, 1.44f, kBig));  // coming from the left
    const auto away = ChooseDirection(killer, std::nullopt);
    ASSERT_TRUE(away);
    EXPECT_FALSE(Touches(killer, *away, killer.enemies[0]));
    EXPECT_TRUE(Touches(killer, {0.f, 0.f}, killer.enemies[0])) << "standing still is no escape";
}

TEST(Steering, NeverTakesAMealThatBringsABiteNextFrame) {
    // A meal below, a killer just beside the path to it: turning down would bite within a
    // frame or two, far sooner than any coarse look ahead would see.
    ArenaView v = Arena();
    v.player.position = {-1.56f, 2.01f};
    v.enemies.push_back(Dino({-1.39f, 1.28f}, 0, 1.08f, kSmall));
    v.enemies.push_back(Dino({-0.71f, 1.28f}, 3, 1.44f, kBig));
    ASSERT_TRUE(Touches(v, {0.f, -1.f}, v.enemies[1])) << "the meal's way is deadly";
    const auto d = ChooseDirection(v, std::nullopt);
    ASSERT_TRUE(d);
    EXPECT_FALSE(Touches(v, *d, v.enemies[1])) << "direction " << d->x << ", " << d->y;
}

TEST(Steering, AGiantWalksIntoWhatWouldKillItsSmallSelf) {
    // Three levels above the dinosaur's own level, in the way of the giant's meal.
    ArenaView v = Arena();
    v.player.position = {-1.f, 0.f};
    v.enemies.push_back(Dino({0.2f, 0.f}, 3, 0.f, kBig));
    v.enemies.push_back(Dino({1.5f, 0.f}, 3, 0.f, kBig));
    const auto small = ChooseDirection(v, std::nullopt);
    ASSERT_TRUE(small);
    EXPECT_LT(small->x, 0.5f) << "the small one keeps away";
    v.giant = true;
    v.player.level = 13;
    const auto giant = ChooseDirection(v, std::nullopt);
    ASSERT_TRUE(giant);
    EXPECT_GT(giant->x, 0.7f) << "the giant goes for them";
}

TEST(Steering, NoPlayerNoSteering) {
    ArenaView v = Arena();
    v.playerPresent = false;
    EXPECT_FALSE(ChooseDirection(v, std::nullopt));
}

}  // namespace
