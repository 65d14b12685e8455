/*
 * Sets the end screen's title from the run's finish flag on each enable.
 */
#include "ui/EndScreenTitle.h"

#include "core/GameManager.h"
#include "engine/ui/Text.h"

namespace ui {

void EndScreenTitle::OnEnable() {
    if (title == nullptr || gameManager == nullptr) return;
    title->text = gameManager->isFinishGame ? kWonText : kLostText;
}

}  // namespace ui
