#pragma once
// Data records that outlive every run: the one shared player record.
#include "core/Records.h"

namespace app {

/// The player record every component of the game scene shares.
[[nodiscard]] core::PlayerStatsSO& SharedPlayerStats();

}  // namespace app
