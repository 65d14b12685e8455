#include "world/ItemController.h"

#include "engine/Log.h"

namespace world {

void ItemController::Awake() {
    if (Instance && Instance != this) {
        engine::log::Warning("ItemController: a second item spawner was created; the first stays");
        return;
    }
    Instance = this;
}

void ItemController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void ItemController::Spawn() {}

}  // namespace world
