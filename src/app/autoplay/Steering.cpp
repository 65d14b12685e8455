#include "app/autoplay/Steering.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Threat.h"
#include "engine/FrameClock.h"

namespace app::autoplay {

namespace {
using engine::Vec2;

using core::kDeadlyGap;  // a bite of this many levels or more kills

/// The moments looked at, in frames of 1/60 s: every frame at first (a bite can come in
/// the very next one), then further apart.
constexpr int kLookFrames[] = {1, 2, 3, 4, 6, 8, 10, 12, 15, 18, 21, 24, 30, 36, 42, 48, 54, 60, 66, 72};
constexpr float kFrameSeconds = 1.f / 60.f;

template <class Fn>
void ForEachMoment(const SteeringTuning& k, Fn&& fn) {
    float before = 0.f;
    for (const int frames : kLookFrames) {
        const float t = static_cast<float>(frames) * kFrameSeconds;
        if (t > k.horizonSeconds + 1e-4f) return;
        if (!fn(t, t - before)) return;
        before = t;
    }
}

/// The gap between two boxes (negative when they overlap), the larger of the two axes.
float Clearance(Vec2 a, Vec2 aHalf, Vec2 b, Vec2 bHalf) {
    const Vec2 d{std::abs(a.x - b.x), std::abs(a.y - b.y)};
    return std::max(d.x - (aHalf.x + bHalf.x), d.y - (aHalf.y + bHalf.y));
}

struct Walk {
    const ArenaView* view;
    Vec2 direction;

    /// Where the dinosaur is after t seconds, held inside the view as the border holds it.
    [[nodiscard]] Vec2 At(float t) const {
        const ArenaView& v = *view;
        Vec2 p = v.player.position + direction * (v.playerSpeed * std::max(t, 0.f)) - v.viewCentre;
        const Vec2 h = v.player.half;
        p.x = std::clamp(p.x, h.x - v.viewHalf.x, std::max(h.x - v.viewHalf.x, v.viewHalf.x - h.x));
        const float low = h.y - v.viewHalf.y + v.bottomMargin;
        p.y = std::clamp(p.y, low, std::max(low, v.viewHalf.y - h.y));
        return p + v.viewCentre;
    }
};

bool Edible(const ArenaView& view, const Body& enemy) {
    return enemy.level <= view.player.level;
}

float BiteCost(const ArenaView& view, const Body& enemy, const SteeringTuning& k) {
    const std::int32_t gap = enemy.level - view.player.level;
    if (gap >= kDeadlyGap || gap >= view.health) return k.killCost;
    return k.hurtCostPerHeart * static_cast<float>(gap);
}

struct Score {
    float danger = 0.f;
    float gain = 0.f;
};

void AddDanger(const Walk& walk, const Body& enemy, const SteeringTuning& k, Score& score) {
    const ArenaView& v = *walk.view;
    const float horizon = k.horizonSeconds;
    const Vec2 reach = enemy.half + Vec2{std::abs(enemy.velocity.x), std::abs(enemy.velocity.y)} *
                                        engine::FrameClock::kFixedStep;
    ForEachMoment(k, [&](float t, float dt) {
        // Contacts are found before the frame's steering moves the dinosaur: it lags the
        // biters by a frame. A biter moves in physics steps, not frames: it may be a step
        // further along than its speed says.
        const float gap = Clearance(walk.At(t - kFrameSeconds), v.player.half,
                                    enemy.position + enemy.velocity * t, reach);
        const float soon = 1.f - 0.5f * t / horizon;  // a bite now is worse than one later
        if (gap < k.contactSlack) {
            score.danger += BiteCost(v, enemy, k) * soon;
            return false;
        }
        if (gap < k.nearMargin)
            score.danger += k.nearCost * (k.nearMargin - gap) / k.nearMargin * soon * dt;
        return true;
    });
}

/// Seconds until the walk touches the body, or none within the horizon.
std::optional<float> Reach(const Walk& walk, const Body& body, const SteeringTuning& k) {
    const ArenaView& v = *walk.view;
    std::optional<float> reached;
    ForEachMoment(k, [&](float t, float) {
        if (Clearance(walk.At(t), v.player.half, body.position + body.velocity * t, body.half) < 0.f)
            reached = t;
        return !reached;
    });
    return reached;
}

void AddFood(const Walk& walk, const SteeringTuning& k, Score& score) {
    const ArenaView& v = *walk.view;
    float bestExp = 0.f;
    for (const Body& e : v.enemies)
        if (Edible(v, e)) bestExp = std::max(bestExp, static_cast<float>(e.exp));
    float caught = 0.f, chase = 0.f;
    const Vec2 end = walk.At(k.horizonSeconds);
    auto consider = [&](const Body& body, float worth) {
        if (const auto t = Reach(walk, body, k)) {
            caught = std::max(caught, worth * (1.f - 0.6f * *t / k.horizonSeconds));
            return;
        }
        const Vec2 there = body.position + body.velocity * k.horizonSeconds;
        chase = std::max(chase, worth / (1.f + (there - end).Length()));
    };
    for (const Body& e : v.enemies)
        if (Edible(v, e) && bestExp > 0.f)
            consider(e, k.mealGain * static_cast<float>(e.exp) / bestExp);
    if (!v.giant)
        for (const Body& item : v.items) consider(item, k.itemGain);
    score.gain += caught + chase * k.chaseGain / k.mealGain;
}

/// New dinosaurs walk in at the sides, and a dinosaur pressed against an edge or into a
/// corner has only one way out: it keeps to the middle when nothing calls it away.
float EdgeCost(const Walk& walk, const SteeringTuning& k) {
    const ArenaView& v = *walk.view;
    if (v.viewHalf.x <= 0.f || v.viewHalf.y <= 0.f) return 0.f;
    const Vec2 end = walk.At(k.horizonSeconds) - v.viewCentre;
    const float x = std::abs(end.x) / v.viewHalf.x;
    const float y = std::abs(end.y) / v.viewHalf.y;
    return k.sideCost * std::max(0.f, x - 0.5f) * 2.f + k.edgeCost * std::max(0.f, y - 0.6f) * 2.5f;
}

float Evaluate(const ArenaView& view, Vec2 direction, std::optional<Vec2> previous,
               const SteeringTuning& k) {
    const Walk walk{&view, direction};
    Score score;
    if (!view.giant)
        for (const Body& e : view.enemies)
            if (!Edible(view, e)) AddDanger(walk, e, k, score);
    AddFood(walk, k, score);
    float total = score.gain - score.danger - EdgeCost(walk, k);
    if (direction == Vec2{}) total -= k.standCost;
    if (previous && direction.x * previous->x + direction.y * previous->y > 0.85f)
        total += k.keepBonus;
    return total;
}
}  // namespace

std::optional<Vec2> ChooseDirection(const ArenaView& view, std::optional<Vec2> previous,
                                    const SteeringTuning& tuning) {
    if (!view.playerPresent || view.playerSpeed <= 0.f) return std::nullopt;
    std::optional<Vec2> best;
    float bestScore = Evaluate(view, Vec2{}, previous, tuning);
    for (int i = 0; i < tuning.directions; ++i) {
        const float angle = 2.f * engine::kPi * static_cast<float>(i) /
                            static_cast<float>(tuning.directions);
        const Vec2 d{std::cos(angle), std::sin(angle)};
        const float s = Evaluate(view, d, previous, tuning);
        if (s > bestScore) {
            bestScore = s;
            best = d;
        }
    }
    return best;
}

}  // namespace app::autoplay
