/*
 * Works out the breakthrough's level whenever the label is enabled, then lets LevelLabel apply the
 * mode's cap to the text.
 */
#include "core/TextLevel2.h"

#include <cstdint>

#include "core/GameManager.h"
#include "core/LevelJumps.h"
#include "core/LevelLabel.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace core {

namespace {
// The level a breakthrough reaches, as the player counts it (from 1).
constexpr std::int32_t kBreakthroughShownOffset = kBreakthroughLevels + 1;
}  // namespace

void TextLevel2::Awake() {
    if (!text) text = gameObject().GetComponent<engine::Text>();
}

void TextLevel2::OnEnable() {
    // Stored uncapped: in normal mode, level 12 stores 12 + 4 = 16 while the label reads "Lv 14".
    level = static_cast<float>(playerStats->playerLevel + kBreakthroughShownOffset);
    const GameManager* manager = gameManager ? gameManager.get() : GameManager::Instance.get();
    if (!manager) return;
    if (auto label = LevelLabel(manager->Mode, static_cast<std::int32_t>(level)))
        text->text = *label;
}

}  // namespace core
