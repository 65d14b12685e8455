/*
 * Copies the running EXP total into the label every frame; Awake finds the label when none is set.
 */
#include "core/UpdateExpTotal.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace core {

void UpdateExpTotal::Awake() {
    if (!text) text = gameObject().GetComponent<engine::Text>();
}

void UpdateExpTotal::Update() {
    text->text = std::to_string(playerStats->playerExpTotal);
}

}  // namespace core
