#pragma once
// The game's own data file, loaded as the game loads it: tests take the game's tables and
// timings from here, never from a copy.
#include <string>

#include "app/data/GameData.h"

namespace app::test {

[[nodiscard]] inline const GameData& ShippedData() {
    static const GameData data = LoadGameData(std::string(CHOMP_SOURCE_DATA_DIR) + "/game.json");
    return data;
}

}  // namespace app::test
