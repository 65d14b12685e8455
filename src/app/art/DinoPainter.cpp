/*
 * Composes a dinosaur by painting its parts over one another, so the order of the calls decides
 * what hides what. One rig is built from the recipe and pose and shared by each step, which keeps
 * the parts on the same joints. The stance chooses between forelegs and arms.
 */
#include "app/art/DinoPainter.h"

#include "app/art/DinoFeatures.h"
#include "app/art/DinoParts.h"
#include "engine/render/Vector.h"

namespace app::dino {

namespace {
// The far-side limbs sit in shade so the near ones read in front.
constexpr float kFarSideShade = -0.25f;

void PaintFarLimbs(cairo_t* cr, const DinoRecipe& r, const DinoRig& rig) {
    const engine::Color far = engine::vg::Shade(r.colours.body, kFarSideShade);
    PaintLeg(cr, r, rig.farHind, far);
    if (r.stance == Stance::Quadruped) {
        PaintLeg(cr, r, rig.farFore, far);
        // A quadruped has forelegs instead of arms, so the arm steps are skipped.
        return;
    }
    // These go down before the arm, so the arm covers them where they overlap.
    PaintArmBackFeatures(cr, r, rig.farArm, true);
    PaintArm(cr, rig.farArm, far);
}

void PaintNearLimbs(cairo_t* cr, const DinoRecipe& r, const DinoRig& rig) {
    PaintLeg(cr, r, rig.nearHind, r.colours.body);
    if (r.stance == Stance::Quadruped) {
        PaintLeg(cr, r, rig.nearFore, r.colours.body);
    } else {
        PaintArmBackFeatures(cr, r, rig.nearArm, false);
        PaintArm(cr, rig.nearArm, r.colours.body);
    }
    PaintLimbFeatures(cr, r, rig);
}
}  // namespace

void PaintDino(cairo_t* cr, const DinoRecipe& recipe, const DinoPose& pose) {
    const DinoRig rig = DinoRig::Build(recipe, pose);
    // The save and restore pair keeps changes to the cairo state, such as colour or transform,
    // from leaking to the caller.
    cairo_save(cr);
    PaintBackFeatures(cr, recipe, rig);
    PaintFarLimbs(cr, recipe, rig);
    // The markings go in as a callback, so PaintTorso picks the moment they are drawn.
    PaintTorso(cr, recipe, rig, [&](cairo_t* c) { PaintTorsoMarkings(c, recipe, rig); });
    PaintTailTip(cr, recipe, rig);
    PaintNearLimbs(cr, recipe, rig);
    PaintHeadBackFeatures(cr, recipe, rig);
    PaintHead(cr, recipe, rig);
    PaintHeadFeatures(cr, recipe, rig);
    cairo_restore(cr);
}

}  // namespace app::dino
