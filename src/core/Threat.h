#pragma once
// What an enemy means to the player, by how many levels it stands above the player: the
// one rule that both the bite and the enemies' markers follow.
#include <cstdint>

namespace core {

/// Levels above the player from which an enemy bites one heart, two, or kills at once.
inline constexpr std::int32_t kLightBiteGap = 1;
inline constexpr std::int32_t kHeavyBiteGap = 2;
inline constexpr std::int32_t kDeadlyGap = 3;

enum class Threat : std::uint8_t { Edible, BitesOne, BitesTwo, Deadly };
inline constexpr int kThreatCount = 4;

[[nodiscard]] constexpr Threat ThreatOf(std::int32_t enemyLevel, std::int32_t playerLevel) {
    const std::int32_t gap = enemyLevel - playerLevel;
    if (gap >= kDeadlyGap) return Threat::Deadly;
    if (gap == kHeavyBiteGap) return Threat::BitesTwo;
    if (gap == kLightBiteGap) return Threat::BitesOne;
    return Threat::Edible;
}

}  // namespace core
