#pragma once
// The EXP light ball's flight: from where it is made to the EXP bar's anchor
// (UpdateExp::Instance->pos) along an arc, trailing ghosts behind it, then gone. It
// vanishes at once while a popup is up or a level-up is under way, and only fades where
// it stands when there is no EXP bar to fly to.
#include <deque>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace core {

class LightBallFlight final : public engine::Component {
  public:
    // Settings, set before the object is activated.
    float flightSeconds = 0.5f;  // game seconds from the start to the anchor
    /// Sideways bulge of the arc as a share of the distance; the ball swings out on the
    /// side it starts from, so balls from left and right come in from different sides.
    float arcShare = 0.35f;
    float fadeSeconds = 0.3f;  // how long it fades when there is no EXP bar
    /// Child objects left behind on the path, nearest first, each `ghostSpacing` seconds
    /// older than the one before. (The ball also turns to face where it is going, so a
    /// child placed along its local -x, a streak, trails straight behind it.)
    std::vector<engine::GameObject*> ghosts;
    float ghostSpacing = 0.035f;

    void Awake() override;
    void Update() override;

    /// Point of the arc at eased progress t (0..1) from start to target.
    [[nodiscard]] static engine::Vec2 ArcPoint(engine::Vec2 start, engine::Vec2 target,
                                               float arcShare, float t);
    [[nodiscard]] float elapsed() const { return elapsed_; }

  private:
    struct Sample {
        float time = 0.f;
        engine::Vec2 position{};
    };
    [[nodiscard]] bool Interrupted() const;
    void Fly();
    void Fade();
    void Remember(engine::Vec2 position);
    void PlaceGhosts();
    [[nodiscard]] engine::Vec2 PositionAt(float time) const;

    engine::Vec2 start_{};
    float elapsed_ = 0.f;
    std::deque<Sample> path_;  // oldest first
    std::vector<engine::SpriteRenderer*> sprites_;
    std::vector<float> baseAlpha_;
};

}  // namespace core
