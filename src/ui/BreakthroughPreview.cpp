/*
 * Fills the two pictures of the breakthrough popup on each enable, from the player's current level
 * and the chosen mode. A missing sprite list, record or controller leaves both pictures as they
 * were.
 */
#include "ui/BreakthroughPreview.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Records.h"
#include "core/RunMode.h"
#include "engine/ui/Image.h"

namespace ui {

std::int32_t BreakthroughPreview::TargetLevel(std::int32_t level, std::int32_t mode) {
    const std::int32_t top = core::ModeTopLevel(mode).value_or(core::kTopLevel);
    // With a top level of 10, level 8 gives min(11, 10) = 10.
    return std::min(level + kBreakthroughLevels, top);
}

const std::string& BreakthroughPreview::Sprite(std::int32_t level) const {
    // Levels past the list (the hard mode's last level-up) show the biggest dinosaur.
    const auto last = static_cast<std::int32_t>(sprites.size()) - 1;
    // Needs a non-empty list, which OnEnable checks first: with none, last would be -1.
    return sprites[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

void BreakthroughPreview::OnEnable() {
    if (sprites.empty() || playerStats == nullptr || gameManager == nullptr) return;
    const std::int32_t level = playerStats->playerLevel;
    if (imageFrom != nullptr) imageFrom->picture = Sprite(level);
    if (imageTo != nullptr) imageTo->picture = Sprite(TargetLevel(level, gameManager->Mode));
}

}  // namespace ui
