#pragma once
// The run's shared records: plain data that outlives every run. One PlayerStatsSO is
// shared by every component of the game scene; enemy kinds and stage records are
// designer data from the data file and never change at run time.
#include <cstdint>

namespace core {

/// Levels are 0-based (0..18); the player sees level + 1 ("Lv 1".."Lv 19").
inline constexpr int kLevelCount = 19;
inline constexpr int kTopLevel = kLevelCount - 1;
inline constexpr std::int32_t kFullHealth = 3;

struct PlayerStatsSO {
    std::int32_t playerExp = 0;           // toward completing the current level
    std::int32_t playerExpTotal = 0;      // the run's score; never lowered in a run
    std::int32_t playerLevel = 0;         // 0..18 (19 after the hard mode's last level-up)
    std::int32_t currentPlayerLevel = 0;  // the level saved when a giant phase begins
    std::int32_t health = kFullHealth;    // 0..3
};

struct EnemyStatsSO {
    std::int32_t Exp = 1;    // EXP for eating one (doubled while double EXP runs)
    std::int32_t Level = 0;  // on the player's scale
    float moveSpeed = 1.f;   // drift speed factor
};

struct StageLevelSO {
    std::int32_t stageLevel = 0;   // descriptive only
    std::int32_t requiredExp = 1;  // EXP needed to complete this level
};

}  // namespace core
