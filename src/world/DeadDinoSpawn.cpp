/*
 * Hides the whole list once at creation, then switches the entry of the player's level with the
 * popup.
 */
#include "world/DeadDinoSpawn.h"

#include "core/Records.h"
#include "world/PopupDinoList.h"

namespace world {

void DeadDinoSpawn::Awake() {
    HideAll(spawnList);
}

void DeadDinoSpawn::OnEnable() {
    SetEntryActive(spawnList, playerStats->playerLevel, true);
}

void DeadDinoSpawn::OnDisable() {
    SetEntryActive(spawnList, playerStats->playerLevel, false);
}

}  // namespace world
