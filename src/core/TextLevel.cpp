#include "core/TextLevel.h"

#include "core/GameManager.h"
#include "core/LevelLabel.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace core {

void TextLevel::Awake() {
    if (!text) text = gameObject().GetComponent<engine::Text>();
}

void TextLevel::OnEnable() {
    Refresh();
}

void TextLevel::Update() {
    if (followLevel) Refresh();
}

void TextLevel::Refresh() {
    // The HUD is built before the run controller exists; it finds the live one then.
    const GameManager* manager = gameManager ? gameManager.get() : GameManager::Instance.get();
    if (!manager) return;
    if (auto label = LevelLabel(manager->Mode, playerStats->playerLevel + 1)) text->text = *label;
}

}  // namespace core
