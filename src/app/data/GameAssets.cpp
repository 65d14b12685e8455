/*
 * Holds the single shared player record, built on the first call.
 */
#include "app/data/GameAssets.h"

namespace app {

core::PlayerStatsSO& SharedPlayerStats() {
    static core::PlayerStatsSO stats;
    return stats;
}

}  // namespace app
