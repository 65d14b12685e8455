/*
 * Shows the picture and label for a reward level read once in Awake, so a later change of the
 * reward does not reach this object.
 */
#include "world/CheckReward.h"

#include <algorithm>
#include <string>

#include "core/PopupState.h"
#include "engine/ui/Text.h"
#include "world/PopupDinoList.h"

namespace world {

void CheckReward::Awake() {
    popupManager = core::PopupState::Instance;
    level = popupManager != nullptr ? popupManager->reward : 0;
    HideAll(m_DinoSpawnList);
    // The label counts from one: level 0 reads "Lv 1".
    if (label != nullptr) label->text = "Lv " + std::to_string(level + 1);
}

std::int32_t CheckReward::Entry() const {
    // Levels above kTopPicture share its picture, while the label keeps the uncapped number.
    return std::min(level, kTopPicture);
}

void CheckReward::OnEnable() {
    StartCoroutine(ShowAtEndOfFrame(), "ShowAtEndOfFrame");
}

engine::Routine CheckReward::ShowAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    SetEntryActive(m_DinoSpawnList, Entry(), true);
}

void CheckReward::OnDisable() {
    SetEntryActive(m_DinoSpawnList, Entry(), false);
}

}  // namespace world
