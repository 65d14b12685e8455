#pragma once
// Part painters shared by every species: legs, arms, the torso (tail, body, neck), the
// head with its face. Each paints one outlined cartoon piece at the rig's joints.
#include <cairo.h>

#include <vector>

#include "app/content/art/DinoRecipe.h"
#include "app/content/art/DinoRig.h"
#include "app/content/art/DinoShapes.h"

namespace app::dino {

/// Off-white of claws, teeth, horns and beaks.
inline constexpr engine::Color kBone = engine::Color::Hex(0xfff3d6);

/// Thigh, shin and foot with toe claws (hoof nails for four-legged animals).
void PaintLeg(cairo_t* cr, const DinoRecipe& recipe, const LegJoints& leg, engine::Color fill);
/// A short two-part arm with a clawed hand.
void PaintArm(cairo_t* cr, const ArmJoints& arm, engine::Color fill);

/// Tail, body and neck as one piece.
[[nodiscard]] std::vector<Shape> TorsoShapes(const DinoRecipe& recipe, const DinoRig& rig);
/// The torso with its belly, then `markings` clipped inside it.
void PaintTorso(cairo_t* cr, const DinoRecipe& recipe, const DinoRig& rig, const Inside& markings);

[[nodiscard]] std::vector<Shape> HeadShapes(const DinoRecipe& recipe, const DinoRig& rig);
/// The head piece (with a dome where the species has one), then mouth, teeth, nostril and eye.
void PaintHead(cairo_t* cr, const DinoRecipe& recipe, const DinoRig& rig);

/// Canvas position and radius of the eye.
[[nodiscard]] engine::Vec2 EyeCentre(const DinoRecipe& recipe, const DinoRig& rig);
[[nodiscard]] float EyeRadius(const DinoRecipe& recipe);

}  // namespace app::dino
