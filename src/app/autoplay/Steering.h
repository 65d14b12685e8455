#pragma once
// The bot's steering: every frame it tries a fan of directions (and standing still) over
// the next second, moving its dinosaur as the joystick would and every dinosaur and item
// on screen along its drift, and takes the direction that eats the most and risks the
// least. A bite that would kill weighs far more than any meal.
#include <optional>

#include "app/autoplay/ArenaView.h"
#include "engine/Math.h"

namespace app::autoplay {

struct SteeringTuning {
    int directions = 24;         // tried around the circle
    float horizonSeconds = 1.2f;  // how far ahead each direction is followed
    float contactSlack = 0.03f;   // world units: boxes this close already touch
    float nearMargin = 0.6f;      // world units: closer than this to a biter costs
    float killCost = 1000.f;      // a bite that ends the run (or takes the last hearts)
    float hurtCostPerHeart = 300.f;
    float nearCost = 60.f;
    float mealGain = 100.f;       // the most valuable meal on screen, caught at once
    float itemGain = 40.f;        // a boost bubble (an offer to answer)
    float chaseGain = 30.f;       // drawn towards the best meal out of reach
    float sideCost = 25.f;        // standing where new dinosaurs walk in
    float edgeCost = 15.f;        // pressed against the top or bottom edge
    float keepBonus = 4.f;        // for keeping roughly the last direction
    float standCost = 1.f;        // standing still lets the idle pause come
};

/// A unit direction (world axes, y up), or none to stand still.
[[nodiscard]] std::optional<engine::Vec2> ChooseDirection(const ArenaView& view,
                                                          std::optional<engine::Vec2> previous,
                                                          const SteeringTuning& tuning = {});

}  // namespace app::autoplay
