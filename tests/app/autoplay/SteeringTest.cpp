// The bot's steering on small arenas: one dinosaur or two, where the right move is plain.
#include <gtest/gtest.h>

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
    // Out of its lane, up or down: running ahead of it along its path only delays the bite.
    EXPECT_GT(std::abs(away->y), 0.7f);
}

TEST(Steering, NeverTakesAMealThatBringsABiteNextFrame) {
    // A meal below, a killer just beside the path to it: the bite would come within one
    // frame of turning down, far sooner than any coarse look ahead would see.
    ArenaView v = Arena();
    v.player.position = {-1.56f, 1.97f};
    v.enemies.push_back(Dino({-1.39f, 1.28f}, 0, 1.08f, kSmall));
    v.enemies.push_back(Dino({-0.71f, 1.28f}, 3, 1.44f, kBig));
    const auto d = ChooseDirection(v, std::nullopt);
    ASSERT_TRUE(d);
    const Vec2 next = v.player.position + *d * (2.6f / 60.f);
    const Vec2 killerNext = v.enemies[1].position + Vec2{1.44f / 60.f, 0.f};
    const bool touches = std::abs(next.x - killerNext.x) < kSmall.x + kBig.x &&
                         std::abs(next.y - killerNext.y) < kSmall.y + kBig.y;
    EXPECT_FALSE(touches) << "direction " << d->x << ", " << d->y;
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
