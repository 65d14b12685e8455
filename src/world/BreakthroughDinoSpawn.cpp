#include "world/BreakthroughDinoSpawn.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Records.h"
#include "world/PopupDinoList.h"

namespace world {

namespace {
constexpr std::int32_t kModeNormal = 2;
constexpr std::int32_t kModeHard = 3;
constexpr std::int32_t kNormalTop = 13;  // counted from 0
}  // namespace

std::int32_t BreakthroughDinoSpawn::Entry(std::int32_t level, std::int32_t mode) {
    if (mode == kModeHard) return std::min(level, core::kTopLevel);
    if (mode == kModeNormal) return std::min(level, kNormalTop);
    return level;
}

void BreakthroughDinoSpawn::Awake() {
    gameManager = core::GameManager::Instance;
    HideAll(m_DinoSpawnList);
}

void BreakthroughDinoSpawn::OnEnable() {
    level = playerStats->playerLevel + kBreakthroughLevels;
    StartCoroutine(ShowAtEndOfFrame(), "ShowAtEndOfFrame");
}

engine::Routine BreakthroughDinoSpawn::ShowAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    SetShown(true);
}

void BreakthroughDinoSpawn::OnDisable() {
    SetShown(false);
}

void BreakthroughDinoSpawn::SetShown(bool shown) const {
    const std::int32_t mode = gameManager != nullptr ? gameManager->Mode : 1;
    SetEntryActive(m_DinoSpawnList, Entry(level, mode), shown);
}

}  // namespace world
