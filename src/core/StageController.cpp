/*
 * Keeps the EXP requirement in step with the level: Awake claims the shared Instance and takes the
 * first record, then LevelUp looks up the requirement for a given level.
 */
#include "core/StageController.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"

namespace core {

void StageController::Awake() {
    if (Instance && Instance != this) {
        engine::log::Warning("Stage: a second stage table was created; the first one stays live");
    } else {
        Instance = this;
    }
    if (stageLevels.empty()) {
        engine::log::Error("Stage: the stage table has no records");
        return;
    }
    requiredExp = stageLevels.front().requiredExp;
}

void StageController::OnDestroy() {
    // A duplicate table being destroyed must leave the live one's Instance alone.
    if (Instance == this) Instance = nullptr;
}

void StageController::LevelUp(std::int32_t level) {
    currentStage = std::max(level, 0);
    if (stageLevels.empty()) {
        engine::log::Error("Stage: no record for level " + std::to_string(level));
        return;
    }
    const auto count = static_cast<std::int32_t>(stageLevels.size());
    // With 10 records, level 12 becomes min(18, 9) = 9, the last valid index.
    if (currentStage >= count) {
        // A table shorter than the full 19 levels ends at its own last record.
        currentStage = std::min(kTopLevel, count - 1);
    }
    requiredExp = stageLevels[static_cast<std::size_t>(currentStage)].requiredExp;
}

}  // namespace core
