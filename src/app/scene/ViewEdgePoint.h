#pragma once
// Keeps its object at a fixed place relative to the main camera's view, in shares of the
// view's half-width and half-height from its centre, so it follows every zoom (used for
// the item spawn points just outside the view's edges).
#include "engine/Component.h"
#include "engine/Math.h"

namespace app {

class ViewEdgePoint final : public engine::Component {
  public:
    explicit ViewEdgePoint(engine::Vec2 share) : share_(share) {}

    void OnEnable() override { Follow(); }
    void Update() override { Follow(); }

  private:
    void Follow();
    engine::Vec2 share_;
};

}  // namespace app
