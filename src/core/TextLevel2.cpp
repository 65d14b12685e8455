#include "core/TextLevel2.h"

#include <cstdint>

#include "core/GameManager.h"
#include "core/LevelLabel.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace core {

namespace {
// +3 levels, shown counted from 1.
constexpr std::int32_t kBreakthroughShownOffset = 4;
}  // namespace

void TextLevel2::Awake() {
    if (!text) text = gameObject().GetComponent<engine::Text>();
}

void TextLevel2::OnEnable() {
    level = static_cast<float>(playerStats->playerLevel + kBreakthroughShownOffset);
    const GameManager* manager = gameManager ? gameManager.get() : GameManager::Instance.get();
    if (!manager) return;
    if (auto label = LevelLabel(manager->Mode, static_cast<std::int32_t>(level)))
        text->text = *label;
}

}  // namespace core
