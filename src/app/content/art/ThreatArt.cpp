/*
 * Draws the four threat badges with cairo and registers them as named pictures. Each painter first
 * calls Badge with one of the shape functions, then adds a symbol in the middle. DefineThreatArt
 * pairs the painters with the names in kThreatPictures by index. Coordinates are pixels in a 96 px
 * square, mostly measured from its centre kC.
 */
#include "app/content/art/ThreatArt.h"

#include <cairo.h>

#include <cmath>

#include "engine/render/Art.h"
#include "engine/render/Vector.h"

namespace app {

namespace {
namespace vg = engine::vg;
using engine::Color;

constexpr double kC = kThreatBadgePx * 0.5;
constexpr double kHalo = 9.0;     // white rim, so the badge reads on every background
constexpr double kOutline = 6.0;  // ink line inside the rim
constexpr double kPi = 3.14159265358979323846;

// A bluish green, a yellow, an orange and a deep red: they stay apart in lightness and
// in the blue-yellow axis that red-green colour blindness keeps.
constexpr Color kEdible = Color::Hex(0x18b88c);
constexpr Color kBiteOne = Color::Hex(0xffd83a);
constexpr Color kBiteTwo = Color::Hex(0xf08a1c);
constexpr Color kDeadly = Color::Hex(0xc81e32);

using Path = void (*)(cairo_t*);

void Disc(cairo_t* cr) {
    const double r = kC - kHalo - 1.0;
    vg::Ellipse(cr, kC, kC, r, r);
}

// An equilateral triangle: half the base is the height over the square root of 3. The tip is at y
// = 12 and the base at y = 81, so the height of 69 gives a half base of about 39.8.
void Triangle(cairo_t* cr) {
    const double top = kHalo + 3.0, bottom = kThreatBadgePx - kHalo - 6.0;
    const double half = (bottom - top) / std::sqrt(3.0);
    cairo_move_to(cr, kC, top);
    cairo_line_to(cr, kC + half, bottom);
    cairo_line_to(cr, kC - half, bottom);
    cairo_close_path(cr);
}

void Diamond(cairo_t* cr) {
    const double r = kC - kHalo;
    cairo_move_to(cr, kC, kC - r);
    cairo_line_to(cr, kC + r, kC);
    cairo_line_to(cr, kC, kC + r);
    cairo_line_to(cr, kC - r, kC);
    cairo_close_path(cr);
}

void Octagon(cairo_t* cr) {
    // Dividing by the cosine turns the distance to a flat side into the distance to a corner, 39
    // into about 42.2. After the 0.96 the flat sides lie about 37.4 px from the centre.
    const double r = (kC - kHalo) / std::cos(kPi / 8.0);
    for (int i = 0; i < 8; ++i) {
        // Starting at 22.5 degrees puts flat sides, not corners, at the top, bottom, left and
        // right.
        const double a = kPi / 8.0 + i * kPi / 4.0;
        const double x = kC + r * std::cos(a) * 0.96, y = kC + r * std::sin(a) * 0.96;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

/// The shape with its white rim, its fill (a light-to-dark gradient) and its ink line.
void Badge(cairo_t* cr, Path path, Color fill) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    path(cr);
    // Half of this 26 px stroke lies outside the shape and the inner half disappears under the
    // fill, so the rim has to come first. Painting uses the path up, hence the second path call.
    vg::Stroke(cr, Color::White(), (kHalo + kOutline) * 2.0 - 4.0);
    path(cr);
    vg::FillGradientOutlined(cr, 0.0, kThreatBadgePx, vg::Shade(fill, 0.25f),
                             vg::Shade(fill, -0.15f), vg::kInk, kOutline);
}

void Heart(cairo_t* cr, double cx, double cy, double size, Color color) {
    const double s = size / 2.0;
    cairo_move_to(cr, cx, cy + s);
    cairo_curve_to(cr, cx - s * 1.6, cy - s * 0.1, cx - s * 0.9, cy - s * 1.35, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 0.9, cy - s * 1.35, cx + s * 1.6, cy - s * 0.1, cx, cy + s);
    cairo_close_path(cr);
    vg::Fill(cr, color);
}

void PaintEdible(cairo_t* cr) {
    Badge(cr, Disc, kEdible);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, kC - 18.0, kC + 1.0);
    cairo_line_to(cr, kC - 5.0, kC + 14.0);
    cairo_line_to(cr, kC + 19.0, kC - 13.0);
    vg::Stroke(cr, Color::White(), 11.0);
}

void PaintBiteOne(cairo_t* cr) {
    Badge(cr, Triangle, kBiteOne);
    // The triangle's centre of mass is two thirds of the way down, at y = 58, so the heart is
    // placed below kC, at y = 59.
    Heart(cr, kC, kC + 11.0, 26.0, vg::kInk);
}

void PaintBiteTwo(cairo_t* cr) {
    Badge(cr, Diamond, kBiteTwo);
    Heart(cr, kC - 12.0, kC + 2.0, 21.0, vg::kInk);
    Heart(cr, kC + 12.0, kC + 2.0, 21.0, vg::kInk);
}

void PaintDeadly(cairo_t* cr) {
    Badge(cr, Octagon, kDeadly);
    const Color bone = Color::White();
    // The skull: a round cranium over a narrower jaw, dark eyes and nose.
    vg::Ellipse(cr, kC, kC - 4.0, 20.0, 18.0);
    vg::Fill(cr, bone);
    vg::RoundedRect(cr, kC - 12.0, kC + 6.0, 24.0, 15.0, 4.0);
    vg::Fill(cr, bone);
    for (const double side : {-1.0, 1.0}) {
        vg::Ellipse(cr, kC + side * 8.0, kC - 4.0, 6.0, 6.5);
        vg::Fill(cr, vg::kInk);
    }
    cairo_move_to(cr, kC, kC + 3.0);
    cairo_line_to(cr, kC + 3.5, kC + 9.0);
    cairo_line_to(cr, kC - 3.5, kC + 9.0);
    cairo_close_path(cr);
    vg::Fill(cr, vg::kInk);
    for (const double x : {-5.0, 0.0, 5.0}) {
        cairo_move_to(cr, kC + x, kC + 14.0);
        cairo_line_to(cr, kC + x, kC + 21.0);
        vg::Stroke(cr, vg::kInk, 2.5);
    }
}
}  // namespace

void DefineThreatArt() {
    // The order must match kThreatPictures, since index i joins a painter to its name. A missing
    // entry would still compile and leave a null function pointer.
    constexpr std::array<void (*)(cairo_t*), core::kThreatCount> kPainters{
        PaintEdible, PaintBiteOne, PaintBiteTwo, PaintDeadly};
    for (std::size_t i = 0; i < kPainters.size(); ++i) {
        const auto paint = kPainters[i];
        engine::Art::Define(kThreatPictures[i], kThreatBadgePx, kThreatBadgePx,
                            [paint](cairo_t* cr, double, double) { paint(cr); });
    }
}

}  // namespace app
