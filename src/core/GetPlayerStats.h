#pragma once
// Puts the shared player record on every player object.
#include "core/Records.h"
#include "engine/Component.h"

namespace core {

class GetPlayerStats final : public engine::Component {
  public:
    explicit GetPlayerStats(PlayerStatsSO* stats = nullptr) : playerStats_(stats) {}
    [[nodiscard]] PlayerStatsSO& PlayerStats() const { return *playerStats_; }

  private:
    PlayerStatsSO* playerStats_;
};

}  // namespace core
