/*
 * Writes the live run controller's bomCount into a label each frame; Start takes the controller
 * from Instance, and without one the label keeps its text.
 */
#include "core/BomBoostText.h"

#include <string>

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace core {

void BomBoostText::Awake() {
    if (!text) text = gameObject().GetComponent<engine::Text>();
}

void BomBoostText::Start() {
    gameManager = GameManager::Instance;
}

void BomBoostText::Update() {
    if (gameManager) text->text = std::to_string(gameManager->bomCount);
}

}  // namespace core
