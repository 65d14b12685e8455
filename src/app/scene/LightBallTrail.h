#pragma once
// The light ball's look in flight: the ball turns to face where it goes (so a streak
// placed along its local -x trails behind it) and leaves glowing ghosts on its path.
#include <deque>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace app {

class LightBallTrail final : public engine::Component {
  public:
    /// Child objects left on the path, nearest first, each `spacing` real seconds older
    /// than the one before.
    std::vector<engine::GameObject*> ghosts;
    float spacing = 0.01f;

    void OnEnable() override;
    void LateUpdate() override;

  private:
    struct Sample {
        double time = 0.0;
        engine::Vec2 position{};
    };
    [[nodiscard]] engine::Vec2 PositionAt(double time) const;
    void PlaceGhosts();

    std::deque<Sample> path_;  // oldest first
};

}  // namespace app
