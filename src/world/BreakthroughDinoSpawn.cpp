/*
 * Shows one picture from a list, chosen by the player's level plus three and capped by the mode.
 * Awake hides the whole list, OnEnable fixes the level and leaves the showing to the end of the
 * frame, and OnDisable hides the entry again.
 */
#include "world/BreakthroughDinoSpawn.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Records.h"
#include "core/RunMode.h"
#include "world/PopupDinoList.h"

namespace world {

std::int32_t BreakthroughDinoSpawn::Entry(std::int32_t level, std::int32_t mode) {
    return core::CapToModeTop(level, mode);
}

void BreakthroughDinoSpawn::Awake() {
    gameManager = core::GameManager::Instance;
    HideAll(m_DinoSpawnList);
}

void BreakthroughDinoSpawn::OnEnable() {
    // Stored rather than worked out again later, so OnDisable still uses this level if the
    // player's has risen meanwhile.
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
