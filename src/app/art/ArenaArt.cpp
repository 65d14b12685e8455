/*
 * Registers two pictures, a meadow backdrop and a plain oval dinosaur, each as a name, a size and
 * a cairo callback that scales its shapes from the width and height it is given.
 */
#include "app/art/ArenaArt.h"

#include "engine/render/Art.h"
#include "engine/render/Vector.h"

namespace app {

void DefineArenaArt() {
    engine::Art::Define("bg_meadow", 1080, 1920, [](cairo_t* cr, double w, double h) {
        engine::vg::VerticalGradient(cr, 0, h, engine::Color::Hex(0x9fd87a), engine::Color::Hex(0x6fb85a));
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_fill(cr);
    });
    engine::Art::Define("dino_0", 256, 256, [](cairo_t* cr, double w, double h) {
        engine::vg::Ellipse(cr, w / 2, h / 2, w * 0.4, h * 0.3);
        engine::vg::FillOutlined(cr, engine::Color::Hex(0x9be33a), engine::vg::kInk, 10);
    });
}

}  // namespace app
