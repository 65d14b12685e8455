#pragma once
// Painters for the species features that set silhouettes apart (plates, sails, frills,
// horns, crests, crowns...). Each checks the recipe and paints nothing when the species
// lacks the feature; the dinosaur painter calls them in back-to-front order.
#include <cairo.h>

#include "app/content/art/DinoRecipe.h"
#include "app/content/art/DinoRig.h"

namespace app::dino {

/// Behind the torso: back plates, sails, spikes along back and tail, tail feathers.
void PaintBackFeatures(cairo_t* cr, const DinoRecipe& recipe, const DinoRig& rig);
/// Clipped inside the torso: stripes, spots, bands, armour studs, scars.
void PaintTorsoMarkings(cairo_t* cr, const DinoRecipe& recipe, const DinoRig& rig);
/// Over the torso's end: the tail club.
void PaintTailTip(cairo_t* cr, const DinoRecipe& recipe, const DinoRig& rig);
/// Behind the head: crests, frills and ruffs.
void PaintHeadBackFeatures(cairo_t* cr, const DinoRecipe& recipe, const DinoRig& rig);
/// Over the head: horns, brow ridges, face scars, the crown.
void PaintHeadFeatures(cairo_t* cr, const DinoRecipe& recipe, const DinoRig& rig);
/// Behind an arm: its feathers (`far` arms darker).
void PaintArmBackFeatures(cairo_t* cr, const DinoRecipe& recipe, const ArmJoints& arm, bool far);
/// Over the near limbs: thumb spikes and the sickle claw.
void PaintLimbFeatures(cairo_t* cr, const DinoRecipe& recipe, const DinoRig& rig);

}  // namespace app::dino
