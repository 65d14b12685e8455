#pragma once
// The prize wheel's pictures and the dead popup's countdown ring, drawn by code.
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/packages/WheelPiece.h"

namespace app {

/// Side of the wheel's face picture and of its rim picture, px.
inline constexpr int kWheelFacePx = 680;
inline constexpr int kWheelRimPx = 820;

/// Defines "wheel_face" (the segments of `pieces`, clockwise from the top, each with its
/// icon and label), "wheel_face_turned" (the face at 0 degrees), "wheel_rim_0" and
/// "wheel_rim_1" (the rim with alternate lights lit), "wheel_pointer", "wheel_hub" and
/// "ring_timer" (a gold ring for a radial countdown). Painting happens on first use.
void DefineWheelArt(const std::vector<platform::WheelPiece>& pieces);

/// Redefines "wheel_face_turned" as the face turned `degrees` clockwise, with piece
/// `highlighted` (when given) lit up as the one won.
void TurnWheelFace(float degrees, std::optional<std::size_t> highlighted = std::nullopt);

}  // namespace app
