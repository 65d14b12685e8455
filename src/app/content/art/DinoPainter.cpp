/*
 * Turns a recipe and a pose into a finished picture by building one rig and passing it to the part
 * painters in back-to-front order. Later parts cover earlier ones: the torso hides the tops of the
 * far limbs, and the head hides the end of the neck. The fitting transform wraps the whole
 * sequence, so the painters work in plain canvas coordinates.
 */
#include "app/content/art/DinoPainter.h"

#include <algorithm>

#include "app/content/art/DinoFeatures.h"
#include "app/content/art/DinoParts.h"
#include "engine/render/Vector.h"

namespace app::dino {

namespace {
// The far-side limbs sit in shade so the near ones read in front.
constexpr float kFarSideShade = -0.25f;
constexpr engine::Color kShadowColour = engine::Color::Hex(0x1c2a16, 0.28f);
constexpr float kShadowHalfHeight = 12.f;
constexpr float kShadowOverhang = 34.f;  // px past the outermost feet
// Recipes are laid out edge to edge; drawing them slightly smaller about the middle of the
// ground line leaves room for the glow's spread inside the canvas.
constexpr double kFit = 0.92;

void PaintGroundShadow(cairo_t* cr, const DinoRig& rig, Stance stance) {
    float back = std::min(rig.nearHind.ankle.x, rig.farHind.ankle.x);
    float front = std::max(rig.nearHind.ankle.x, rig.farHind.ankle.x);
    // Only quadrupeds have their fore legs filled in by the rig, so a biped's shadow spans the
    // hind feet alone.
    if (stance == Stance::Quadruped)
        front = std::max({front, rig.nearFore.ankle.x, rig.farFore.ankle.x});
    engine::vg::Ellipse(cr, (back + front) * 0.5f, kGroundY,
                        (front - back) * 0.5f + kShadowOverhang, kShadowHalfHeight);
    engine::vg::Fill(cr, kShadowColour);
}

void PaintFarLimbs(cairo_t* cr, const DinoRecipe& r, const DinoRig& rig) {
    const engine::Color far = engine::vg::Shade(r.colours.body, kFarSideShade);
    PaintLeg(cr, r, rig.farHind, far);
    if (r.stance == Stance::Quadruped) {
        PaintLeg(cr, r, rig.farFore, far);
        // Leaves before the arm calls, since a quadruped has fore legs instead.
        return;
    }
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

void PaintDino(cairo_t* cr, const DinoRecipe& recipe, const DinoPose& pose, GroundShadow shadow) {
    const DinoRig rig = DinoRig::Build(recipe, pose);
    cairo_save(cr);
    // Scales about the point (160, 300), which stays put, so the feet remain on the ground line.
    // The left edge x = 0 moves to 160 - 160 * 0.92 = 12.8 and the top y = 0 to 24.
    cairo_translate(cr, kCanvasPx * 0.5, kGroundY);
    cairo_scale(cr, kFit, kFit);
    cairo_translate(cr, -kCanvasPx * 0.5, -kGroundY);
    if (shadow == GroundShadow::Under) PaintGroundShadow(cr, rig, recipe.stance);
    PaintBackFeatures(cr, recipe, rig);
    PaintFarLimbs(cr, recipe, rig);
    PaintTorso(cr, recipe, rig, [&](cairo_t* c) { PaintTorsoMarkings(c, recipe, rig); });
    PaintTailTip(cr, recipe, rig);
    PaintNearLimbs(cr, recipe, rig);
    PaintHeadBackFeatures(cr, recipe, rig);
    PaintHead(cr, recipe, rig);
    PaintHeadFeatures(cr, recipe, rig);
    cairo_restore(cr);
}

}  // namespace app::dino
