#include "core/StackExpCheck.h"

#include <cstdint>

#include "core/GameManager.h"
#include "engine/GameObject.h"

namespace core {

namespace {
constexpr std::int32_t kNormalMode = 2;
constexpr std::int32_t kHardMode = 3;
constexpr std::int32_t kNormalLastLevel = 11;
constexpr std::int32_t kHardLastLevel = 15;
}  // namespace

void StackExpCheck::Start() {
    gameManager = GameManager::Instance;
}

void StackExpCheck::LateUpdate() {
    if (!gameManager) return;
    const std::int32_t level = playerStats->playerLevel;
    const bool pastTop = (gameManager->Mode == kHardMode && level > kHardLastLevel) ||
                         (gameManager->Mode == kNormalMode && level > kNormalLastLevel);
    if (pastTop) gameObject().SetActive(false);
}

}  // namespace core
