#include "core/StackExpCheck.h"

#include <cstdint>

#include "core/GameManager.h"
#include "core/RunMode.h"
#include "engine/GameObject.h"

namespace core {

namespace {
// The last levels at which the giant offer still shows, by mode.
constexpr std::int32_t kNormalLastLevel = 11;
constexpr std::int32_t kHardLastLevel = 15;
}  // namespace

void StackExpCheck::Start() {
    gameManager = GameManager::Instance;
}

void StackExpCheck::LateUpdate() {
    if (!gameManager) return;
    const std::int32_t level = playerStats->playerLevel;
    const std::int32_t mode = gameManager->Mode;
    const bool pastTop = (IsMode(mode, RunMode::Hard) && level > kHardLastLevel) ||
                         (IsMode(mode, RunMode::Normal) && level > kNormalLastLevel);
    if (pastTop) gameObject().SetActive(false);
}

}  // namespace core
