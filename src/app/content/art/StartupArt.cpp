/*
 * Paints a blue signal fan struck through by a red bar and registers it as one icon. The
 * coordinates are fixed for a 256 px square and the painter ignores the size passed in, so kIconPx
 * cannot change alone.
 */
#include "app/content/art/StartupArt.h"

#include <cairo.h>

#include <utility>

#include "engine/render/Art.h"
#include "engine/render/Vector.h"

namespace app {

namespace {
namespace vg = engine::vg;
using engine::Color;

constexpr int kIconPx = 256;
constexpr double kPi = 3.14159265358979323846;
constexpr double kCentreX = 128.0;
constexpr double kCentreY = 200.0;
constexpr double kArcRadii[] = {52.0, 100.0, 148.0};
constexpr double kArcFrom = -kPi * 0.78;  // the fan opens upwards
constexpr double kArcTo = -kPi * 0.22;
constexpr double kArcWidth = 26.0;
constexpr double kOutline = 14.0;
constexpr double kDotRadius = 22.0;
constexpr Color kSky = Color::Hex(0x5ec8ff);
constexpr Color kRed = Color::Hex(0xe8343a);

void PaintWifiOff(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // All the ink arcs go down before the blue ones. The ink is 40 wide on radii 48 apart, which
    // leaves gaps of 8, and the round caps carry the 7-unit rim around the arc ends.
    for (const auto& [color, width] :
         {std::pair{vg::kInk, kArcWidth + kOutline}, std::pair{kSky, kArcWidth}}) {
        for (double r : kArcRadii) {
            cairo_new_path(cr);
            cairo_arc(cr, kCentreX, kCentreY, r, kArcFrom, kArcTo);
            vg::Stroke(cr, color, width);
        }
    }
    vg::Ellipse(cr, kCentreX, kCentreY, kDotRadius, kDotRadius);
    vg::FillOutlined(cr, kSky, vg::kInk, kOutline * 0.5);
    // Painted last so that it crosses both fan and dot, with 9 units of ink on each side of the
    // red.
    for (const auto& [color, width] : {std::pair{vg::kInk, 40.0}, std::pair{kRed, 22.0}}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 40, 36);
        cairo_line_to(cr, 216, 220);
        vg::Stroke(cr, color, width);
    }
}
}  // namespace

void DefineStartupArt() {
    engine::Art::Define("icon_wifi_off", kIconPx, kIconPx,
                        [](cairo_t* cr, double, double) { PaintWifiOff(cr); });
}

}  // namespace app
