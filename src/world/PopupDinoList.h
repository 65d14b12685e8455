#pragma once
// Shared by the popup displays: shows or hides one entry of a per-level picture list,
// ignoring levels the list does not reach.
#include <cstdint>
#include <vector>

#include "engine/GameObject.h"

namespace world {

inline void SetEntryActive(const std::vector<engine::GameObject*>& list, std::int32_t level,
                           bool active) {
    if (level < 0 || static_cast<std::size_t>(level) >= list.size()) return;
    if (engine::GameObject* entry = list[static_cast<std::size_t>(level)]) entry->SetActive(active);
}

inline void HideAll(const std::vector<engine::GameObject*>& list) {
    for (engine::GameObject* entry : list)
        if (entry != nullptr) entry->SetActive(false);
}

}  // namespace world
