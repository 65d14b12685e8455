#pragma once
// Puts an enemy kind's record on an enemy object, for whoever touches its collider.
#include "core/Records.h"
#include "engine/Component.h"

namespace core {

class GetEnemyStats final : public engine::Component {
  public:
    explicit GetEnemyStats(const EnemyStatsSO* stats = nullptr) : stats_(stats) {}
    [[nodiscard]] const EnemyStatsSO& EnemyStats() const { return *stats_; }
    void SetStats(const EnemyStatsSO* stats) { stats_ = stats; }

  private:
    const EnemyStatsSO* stats_;
};

}  // namespace core
