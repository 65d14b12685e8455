/*
 * Paints a glowing elliptical ring in layers, two translucent fills and then three strokes that
 * get narrower, and registers it as a picture whose radii follow the size it is painted at.
 */
#include "app/content/art/PlayerRingArt.h"

#include <cairo.h>

#include "engine/render/Art.h"
#include "engine/render/Vector.h"

namespace app {

namespace {
namespace vg = engine::vg;
using engine::Color;

constexpr double kRim = 12.0;
constexpr Color kRing = Color::Hex(0x6fe3ff);

void Paint(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    // At 256 x 104 the radii are 116 and 40. The widest stroke reaches 9.6 units beyond them,
    // within the 12 units kRim leaves free.
    const double rx = w / 2 - kRim, ry = h / 2 - kRim;
    // A soft pool of light inside, a dark line outside, the bright rim between.
    vg::Ellipse(cr, cx, cy, rx, ry);
    vg::Fill(cr, kRing.WithAlpha(0.3f));
    vg::Ellipse(cr, cx, cy, rx * 0.6, ry * 0.6);
    vg::Fill(cr, Color::White().WithAlpha(0.15f));
    vg::Ellipse(cr, cx, cy, rx, ry);
    vg::Stroke(cr, vg::kInk.WithAlpha(0.55f), kRim * 1.6);
    vg::Ellipse(cr, cx, cy, rx, ry);
    vg::Stroke(cr, kRing, kRim * 0.8);
    vg::Ellipse(cr, cx, cy - 1.5, rx, ry);
    vg::Stroke(cr, Color::White().WithAlpha(0.9f), kRim * 0.3);
}
}  // namespace

void DefinePlayerRingArt() {
    engine::Art::Define("player_ring", kPlayerRingPxWide, kPlayerRingPxTall, Paint);
}

}  // namespace app
