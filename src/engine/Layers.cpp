/*
 * Translates between layer names, layer numbers and bit masks through one table whose index is the
 * layer number.
 */
#include "engine/Layers.h"

#include <array>

namespace engine {

namespace {
constexpr std::array<std::string_view, 32> kNames = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "FlipWall", "Player",
    "Enemy", "Item", "Wall", "BombArea"};
}

int NameToLayer(std::string_view name) {
    // Unnamed slots hold empty text, so an empty name would otherwise match layer 3.
    if (name.empty()) return -1;
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<int>(i);
    return -1;
}

std::string_view LayerToName(int layer) {
    if (layer < 0 || layer >= static_cast<int>(kNames.size())) return {};
    return kNames[static_cast<std::size_t>(layer)];
}

std::uint32_t LayerMask(std::string_view name) {
    const int layer = NameToLayer(name);
    // "Wall" sits at index 12, giving 1 << 12 = 0x1000.
    return layer < 0 ? 0u : (1u << static_cast<unsigned>(layer));
}

}  // namespace engine
