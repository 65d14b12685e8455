#include "player/IconPlayerChange.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/RunMode.h"
#include "engine/ui/Image.h"

namespace player {

void IconPlayerChange::Start() {
    gameManager = core::GameManager::Instance;
    ShowFor(playerStats->playerLevel);
}

void IconPlayerChange::Update() {
    ChangeImage(playerStats->playerLevel);
}

void IconPlayerChange::ChangeImage(std::int32_t /*level*/) {
    ShowFor(playerStats->playerLevel);
}

void IconPlayerChange::ChangeImageBreakthrough() {
    ShowFor(playerStats->playerLevel + kBreakthroughLevels);
}

void IconPlayerChange::ShowFor(std::int32_t level) {
    const std::int32_t mode = gameManager ? gameManager->Mode : 0;
    const std::int32_t top = core::ModeTopLevel(mode).value_or(-1);  // none in the opening
    if (top >= 0 && level >= top) {  // at or past the top: both show the top
        Show(imageLeft, top);
        Show(imageRight, top);
        return;
    }
    Show(imageLeft, level);
    Show(imageRight, level + 1);
}

void IconPlayerChange::Show(engine::Image* image, std::int32_t entry) const {
    if (!image || sprites.empty()) return;
    // Past the roster's end (the opening mode has no top) the last dinosaur stands in.
    const auto last = static_cast<std::int32_t>(sprites.size()) - 1;
    image->picture = sprites[static_cast<std::size_t>(std::clamp(entry, 0, last))];
}

}  // namespace player
