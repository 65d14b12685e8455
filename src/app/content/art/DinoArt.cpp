/*
 * Registers the pictures of each level in the Art registry: a standing pose, the walk frames and a
 * glow, all on the same square canvas. The painters run only when a picture is first used, so each
 * holds a reference to its level's recipe, and that recipe must outlive the registration.
 */
#include "app/content/art/DinoArt.h"

#include <string>

#include "app/content/art/DinoGlow.h"
#include "app/content/art/DinoPainter.h"
#include "app/content/art/DinoRoster.h"
#include "engine/render/Art.h"

namespace app {

void DefineDinoArt() {
    using namespace dino;
    for (int level = 0; level < kDinoLevels; ++level) {
        const DinoRecipe& recipe = RecipeForLevel(level);
        const std::string base = "dino_" + std::to_string(level);
        engine::Art::Define(base, kCanvasPx, kCanvasPx, [&recipe](cairo_t* cr, double, double) {
            PaintDino(cr, recipe, DinoPose::Standing());
        });
        for (int frame = 0; frame < kWalkFrames; ++frame) {
            // The frame number is captured by copy because the loop is over by the time the
            // painter runs.
            engine::Art::Define(base + "_walk" + std::to_string(frame), kCanvasPx, kCanvasPx,
                                [&recipe, frame](cairo_t* cr, double, double) {
                                    PaintDino(cr, recipe, DinoPose::Walk(recipe, frame));
                                });
        }
        engine::Art::Define(base + "_glow", kCanvasPx, kCanvasPx,
                            [&recipe](cairo_t* cr, double, double) {
                                // PaintGlow turns all painted alpha into halo, so a ground shadow
                                // would glow too.
                                PaintGlow(cr, kCanvasPx, kCanvasPx, [&recipe](cairo_t* c) {
                                    PaintDino(c, recipe, DinoPose::Standing(), GroundShadow::None);
                                });
                            });
    }
}

}  // namespace app
