/*
 * Records where the ball has been and places the ghosts along that recorded path. OnEnable starts
 * a fresh path, and LateUpdate then turns the ball, appends a sample, trims old ones and moves the
 * ghosts. Times come from the world's real-time clock.
 */
#include "app/scene/LightBallTrail.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace app {

namespace {
constexpr float kMinStep = 1e-5f;  // world units: shorter moves keep the old heading
constexpr float kDegreesPerRadian = 180.f / engine::kPi;
}  // namespace

// Seeds one sample, so path_ is never empty when LateUpdate or PositionAt reads its ends.
void LightBallTrail::OnEnable() {
    path_.clear();
    path_.push_back({world().realtime(), transform().position()});
    PlaceGhosts();
}

void LightBallTrail::LateUpdate() {
    const engine::Vec2 at = transform().position();
    const engine::Vec2 step = at - path_.back().position;
    if (step.Length() > kMinStep)
        transform().SetRotation(std::atan2(step.y, step.x) * kDegreesPerRadian);
    const double now = world().realtime();
    // With three ghosts at 0.01 s spacing, 0.04 s is kept, though the oldest ghost needs 0.03 s.
    // Trimming tests the second sample, so one at or before the cutoff stays for interpolation.
    path_.push_back({now, at});
    // Keep just enough history for the oldest ghost.
    const double keep = static_cast<double>(spacing) * static_cast<double>(ghosts.size() + 1);
    while (path_.size() > 2 && path_[1].time < now - keep) path_.pop_front();
    PlaceGhosts();
}

// Times outside the path clamp to its ends.
engine::Vec2 LightBallTrail::PositionAt(double time) const {
    if (time <= path_.front().time) return path_.front().position;
    for (std::size_t i = 1; i < path_.size(); ++i) {
        const Sample& b = path_[i];
        if (time > b.time) continue;
        const Sample& a = path_[i - 1];
        const double span = b.time - a.time;
        // Halfway between two samples gives their midpoint; samples with equal times would divide
        // by zero, so the later one is used.
        return span > 0.0 ? engine::Lerp(a.position, b.position,
                                         static_cast<float>((time - a.time) / span))
                          : b.position;
    }
    return path_.back().position;
}

void LightBallTrail::PlaceGhosts() {
    const double now = path_.back().time;
    for (std::size_t i = 0; i < ghosts.size(); ++i) {
        const double age = static_cast<double>(spacing) * static_cast<double>(i + 1);
        ghosts[i]->transform().SetPosition(PositionAt(now - age));
    }
}

}  // namespace app
