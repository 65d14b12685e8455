#pragma once
// Named layers (0..31) and masks for physics queries.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

namespace layers {
inline constexpr int kDefault = 0;
inline constexpr int kIgnoreRaycast = 2;
inline constexpr int kUI = 5;
inline constexpr int kFlipWall = 8;
inline constexpr int kPlayer = 9;
inline constexpr int kEnemy = 10;
inline constexpr int kItem = 11;
inline constexpr int kWall = 12;
inline constexpr int kBombArea = 13;
inline constexpr std::uint32_t kAll = 0xffffffffu;
}  // namespace layers

/// Layer number for a name, -1 when unknown.
[[nodiscard]] int NameToLayer(std::string_view name);
[[nodiscard]] std::string_view LayerToName(int layer);
/// Mask of one named layer, 0 when unknown.
[[nodiscard]] std::uint32_t LayerMask(std::string_view name);

}  // namespace engine
