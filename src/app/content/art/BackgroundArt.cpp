/*
 * Draws the desert, swamp and volcano backgrounds with cairo and registers their painters by name.
 * Each painter lays a gradient ground with soft patches, scatters faint detail over it, puts
 * larger scenery at a shared list of edge spots and ends with a vignette. Ground and scenery use
 * separate fixed seeds, so the number of patches can change without moving the scenery. Within the
 * scenery a single generator is passed along, and an extra draw changes what comes after it.
 */
#include "app/content/art/BackgroundArt.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/Art.h"
#include "engine/render/Vector.h"

namespace app {

namespace {
namespace vg = engine::vg;
using engine::Color;
using engine::Vec2;

constexpr double kTau = 6.283185307179586;
constexpr int kPatches = 16;
// Scenery differs from the ground by only a little lightness: scenery, not actors.
constexpr float kFaint = 0.06f;
// The stronger step, for sand grains, pool water, volcanic specks and the rim of a crater's glow;
// kFaint serves the broader marks.
constexpr float kSoft = 0.14f;
constexpr float kEdgeTone = 0.25f;  // scenery outlines are a darker tone, never ink

// A small fixed-seed generator so every run paints the same scenery.
class Scatter {
  public:
    explicit Scatter(std::uint32_t seed) : state_(seed) {}
    [[nodiscard]] double Next() {
        // Unsigned overflow is the modulus here. Next() keeps the upper 24 bits, whose pattern
        // repeats far later than that of the low ones, and divides by 2^24, so 1 is never reached.
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24);
    }
    [[nodiscard]] double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }

  private:
    std::uint32_t state_;
};

Vec2 P(double x, double y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

// Large shapes hug the edges so the middle stays open for play.
const std::vector<Vec2>& EdgeSpots() {
    static const std::vector<Vec2> spots{{70, 260},   {1010, 560}, {60, 1000}, {1020, 1320},
                                         {110, 1700}, {900, 1860}, {560, 40},  {980, 120}};
    return spots;
}

void Ground(cairo_t* cr, double w, double h, Color top, Color bottom, std::uint32_t seed) {
    cairo_rectangle(cr, 0, 0, w, h);
    vg::VerticalGradient(cr, 0, h, top, bottom);
    cairo_fill(cr);
    // Big soft patches of lighter and darker ground break the flat gradient.
    Scatter rng(seed);
    for (int i = 0; i < kPatches; ++i) {
        const double x = rng.Range(-100, w + 100), y = rng.Range(-100, h + 100);
        const double r = rng.Range(160, 340);
        const Color tone = rng.Next() < 0.5 ? vg::Shade(top, 0.3f) : vg::Shade(bottom, -0.25f);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1.0, rng.Range(0.5, 0.8));
        // Fades to nothing exactly at the radius of the arc below, so a patch has no visible rim.
        vg::RadialGradient(cr, 0, 0, r, tone.WithAlpha(0.22f), tone.WithAlpha(0.f));
        cairo_arc(cr, 0, 0, r, 0, kTau);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// The alpha of `edge` sets the strength. The centre uses the same colour at zero alpha, so only
// the opacity changes toward the rim. The scale by h / w fits the round gradient to the canvas.
void Vignette(cairo_t* cr, double w, double h, Color edge) {
    cairo_save(cr);
    cairo_translate(cr, w * 0.5, h * 0.5);
    cairo_scale(cr, 1.0, h / w);
    vg::RadialGradient(cr, 0, 0, w * 0.75, edge.WithAlpha(0.f), edge);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Takes seven numbers from the caller's generator, one for each corner's distance. The points keep
// even angles, so the outline can't cross itself however the distances fall.
void Rock(cairo_t* cr, double cx, double cy, double size, Color color, Color shadow, Scatter& rng) {
    std::vector<Vec2> outline;
    constexpr int kCorners = 7;
    for (int i = 0; i < kCorners; ++i) {
        const double a = kTau * i / kCorners, r = size * rng.Range(0.8, 1.05);
        outline.push_back(P(cx + std::cos(a) * r, cy + std::sin(a) * r * 0.62));
    }
    auto shape = [&](cairo_t* c) { vg::Blob(c, outline, 0.8); };
    vg::DropShadow(cr, shape, size * 0.05, size * 0.22, size * 0.12, shadow);
    shape(cr);
    vg::FillOutlined(cr, color, vg::Shade(color, -kEdgeTone), size * 0.08);
    vg::Ellipse(cr, cx - size * 0.2, cy - size * 0.22, size * 0.45, size * 0.2);
    vg::Fill(cr, vg::Shade(color, 0.25f));
}

// ---------------------------------------------------------------- desert ----

void Ripple(cairo_t* cr, double x, double y, double length, Color color) {
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + length * 0.3, y - length * 0.12, x + length * 0.6, y + length * 0.1,
                   x + length, y - length * 0.02);
    vg::Stroke(cr, color, 6);
}

// (x, y) is the middle of the foot, and the trunk rises `size` above it. Each arm is an upright
// pill plus a level one that reaches 0.08 of the size into the trunk, so no gap opens between
// them.
void Cactus(cairo_t* cr, double x, double y, double size, Color color, Color shadow) {
    auto shape = [=](cairo_t* c) {
        vg::Pill(c, x - size * 0.14, y - size, size * 0.28, size);
        vg::Pill(c, x - size * 0.46, y - size * 0.66, size * 0.22, size * 0.4);
        vg::Pill(c, x - size * 0.46, y - size * 0.4, size * 0.4, size * 0.18);
        vg::Pill(c, x + size * 0.24, y - size * 0.8, size * 0.22, size * 0.44);
        vg::Pill(c, x + size * 0.06, y - size * 0.5, size * 0.4, size * 0.18);
    };
    vg::DropShadow(
        cr, [=](cairo_t* c) { vg::Ellipse(c, x, y, size * 0.4, size * 0.1); }, 0, 0, size * 0.06,
        shadow);
    cairo_new_path(cr);
    shape(cr);
    // Stroked before the fill, which then covers the inner half of the line and the seams between
    // the pills, leaving one outline around the plant.
    vg::Stroke(cr, vg::Shade(color, -kEdgeTone), size * 0.07);
    shape(cr);
    vg::Fill(cr, color);
}

void PaintDesert(cairo_t* cr, double w, double h) {
    const Color sand = Color::Hex(0xf2d394), ochre = Color::Hex(0xdcaa62);
    const Color shadow = Color::Hex(0x7a4a1a, 0.2f);
    Ground(cr, w, h, sand, ochre, 5);
    Scatter rng(17);
    for (int i = 0; i < 40; ++i)
        Ripple(cr, rng.Range(-60, w), rng.Range(0, h), rng.Range(120, 260),
               vg::Shade(ochre, -kFaint).WithAlpha(0.5f));
    for (int i = 0; i < 60; ++i) {
        vg::Ellipse(cr, rng.Range(0, w), rng.Range(0, h), rng.Range(4, 9), rng.Range(3, 6));
        vg::Fill(cr, vg::Shade(ochre, -kSoft).WithAlpha(0.4f));
    }
    const auto& spots = EdgeSpots();
    for (std::size_t i = 0; i < spots.size(); ++i) {
        // Spots 1, 4 and 7 get a cactus and the other five a rock. The cactus is moved down by 60
        // because it grows upward from its point, while a rock is centred on it.
        if (i % 3 == 1)
            Cactus(cr, spots[i].x, spots[i].y + 60, rng.Range(120, 150), Color::Hex(0x9fb86a),
                   shadow);
        else
            Rock(cr, spots[i].x, spots[i].y, rng.Range(55, 85), Color::Hex(0xe0a86a), shadow, rng);
    }
    Vignette(cr, w, h, Color::Hex(0x8a5a2a, 0.22f));
}

// ---------------------------------------------------------------- swamp ----

void Pool(cairo_t* cr, double x, double y, double r, Color water, Scatter& rng) {
    std::vector<Vec2> shore;
    constexpr int kLobes = 8;
    for (int i = 0; i < kLobes; ++i) {
        // One factor k scales both axes, so a shore point moves along its own ray from the centre.
        // The 0.55 flattens the pool as if seen at a slant.
        const double a = kTau * i / kLobes, k = rng.Range(0.8, 1.1);
        shore.push_back(P(x + std::cos(a) * r * k, y + std::sin(a) * r * 0.55 * k));
    }
    vg::Blob(cr, shore);
    vg::FillOutlined(cr, water, vg::Shade(water, 0.2f), 8);
    for (int i = 0; i < 3; ++i) {
        const double px = x + rng.Range(-0.5, 0.5) * r, py = y + rng.Range(-0.2, 0.2) * r;
        const double pr = rng.Range(18, 30);
        // Without a new sub-path, cairo would draw a line from any current point to the start of
        // the arc. The arc leaves out 0.6 radians on the right, and the line to the centre turns
        // that gap into the pad's notch.
        cairo_new_sub_path(cr);
        cairo_arc(cr, px, py, pr, 0.3, kTau - 0.3);
        cairo_line_to(cr, px, py);
        cairo_close_path(cr);
        vg::FillOutlined(cr, Color::Hex(0x8fae4e), Color::Hex(0x6a8a3a), 4);
    }
}

void Reeds(cairo_t* cr, double x, double y, double size, Color color) {
    constexpr int kBlades = 6;
    for (int i = 0; i < kBlades; ++i) {
        const double t = (i - (kBlades - 1) * 0.5) / kBlades;
        const double tipX = x + t * size * 0.9, tipY = y - size * (1.0 - std::abs(t) * 0.5);
        cairo_move_to(cr, x + t * size * 0.3, y);
        cairo_curve_to(cr, x + t * size * 0.4, y - size * 0.5, tipX, tipY + size * 0.3, tipX, tipY);
        // A wide dark stroke under a narrower light one gives an edge of 0.0175 of the size on
        // each side, about 2.6 at size 150. The curve is traced again for the second stroke. Each
        // blade is finished before the next, so the dark edges keep crossing blades apart.
        vg::Stroke(cr, vg::Shade(color, -kEdgeTone), size * 0.085);
        cairo_move_to(cr, x + t * size * 0.3, y);
        cairo_curve_to(cr, x + t * size * 0.4, y - size * 0.5, tipX, tipY + size * 0.3, tipX, tipY);
        vg::Stroke(cr, color, size * 0.05);
    }
    for (const double t : {-0.2, 0.15}) {
        vg::Pill(cr, x + t * size - size * 0.045, y - size * 0.95, size * 0.09, size * 0.26);
        vg::FillOutlined(cr, Color::Hex(0x8a5a3a), Color::Hex(0x5a3a2a), 4);
    }
}

void PaintSwamp(cairo_t* cr, double w, double h) {
    const Color teal = Color::Hex(0x68a894), olive = Color::Hex(0x93a052);
    Ground(cr, w, h, teal, olive, 9);
    Scatter rng(29);
    const Vec2 pools[] = {{300, 420}, {820, 900}, {250, 1380}, {780, 1700}};
    for (const Vec2& p : pools)
        Pool(cr, p.x, p.y, rng.Range(150, 210), vg::Shade(teal, -kSoft), rng);
    // These translucent blotches come after the pools, so some of them tint the water too; the
    // reeds follow and stay clear of them.
    for (int i = 0; i < 36; ++i) {
        vg::Ellipse(cr, rng.Range(0, w), rng.Range(0, h), rng.Range(30, 60), rng.Range(12, 22));
        vg::Fill(cr, vg::Shade(olive, -kFaint).WithAlpha(0.35f));
    }
    for (const Vec2& s : EdgeSpots())
        Reeds(cr, s.x, s.y + 60, rng.Range(130, 170), Color::Hex(0x7f9a44));
    Vignette(cr, w, h, Color::Hex(0x1f3a30, 0.26f));
}

// ---------------------------------------------------------------- volcano ----

void Crater(cairo_t* cr, double x, double y, double r, Color rock, Color shadow) {
    vg::DropShadow(
        cr, [=](cairo_t* c) { vg::Ellipse(c, x, y + r * 0.1, r, r * 0.6); }, 0, r * 0.08, r * 0.1,
        shadow);
    vg::Ellipse(cr, x, y, r, r * 0.6);
    vg::FillOutlined(cr, vg::Shade(rock, kFaint), vg::Shade(rock, -kEdgeTone), r * 0.06);
    // The opening sits 0.06r below the rim's centre, so the rim shows 0.26r wide at the top and
    // 0.14r at the bottom, which gives the crater depth.
    vg::Ellipse(cr, x, y + r * 0.06, r * 0.7, r * 0.4);
    // The gradient becomes the source for the ellipse already in the path, and cairo_fill then
    // paints it.
    vg::RadialGradient(cr, x, y + r * 0.12, r * 0.7, Color::Hex(0xff7a2a, 0.55f),
                       vg::Shade(rock, -kSoft));
    cairo_fill(cr);
}

// Four equal steps to the right, each drifting up or down by at most 0.15 of the length: at 200
// that is 50 across and up to 30 either way. A single stroke keeps the translucent joints from
// doubling up.
void Crack(cairo_t* cr, double x, double y, double length, Scatter& rng) {
    cairo_move_to(cr, x, y);
    double cx = x, cy = y;
    for (int i = 0; i < 4; ++i) {
        cx += length / 4;
        cy += rng.Range(-0.15, 0.15) * length;
        cairo_line_to(cr, cx, cy);
    }
    vg::Stroke(cr, Color::Hex(0xff8a3a, 0.18f), 14);
}

void PaintVolcano(cairo_t* cr, double w, double h) {
    const Color rock = Color::Hex(0x564040), deep = Color::Hex(0x362a2c);
    const Color shadow = Color::Hex(0x000000, 0.3f);
    Ground(cr, w, h, rock, deep, 13);
    // The warm glow rises from below, as if lava lies just off screen.
    vg::RadialGradient(cr, w / 2, h * 1.05, h * 0.7, Color::Hex(0xff6a20, 0.35f),
                       Color::Hex(0xff6a20, 0.f));
    cairo_paint(cr);
    Scatter rng(31);
    for (int i = 0; i < 14; ++i) {
        // Starts reach to w - 150 while lengths go up to 260, so some cracks run off the right
        // edge.
        Crack(cr, rng.Range(0, w - 150), rng.Range(0, h), rng.Range(140, 260), rng);
    }
    for (int i = 0; i < 50; ++i) {
        vg::Ellipse(cr, rng.Range(0, w), rng.Range(0, h), rng.Range(5, 10), rng.Range(4, 7));
        vg::Fill(cr, vg::Shade(rock, -kSoft).WithAlpha(0.6f));
    }
    const auto& spots = EdgeSpots();
    for (std::size_t i = 0; i < spots.size(); ++i) {
        // Even spots get a crater and odd ones a rock, four of each from the eight spots.
        if (i % 2 == 0)
            Crater(cr, spots[i].x, spots[i].y, rng.Range(110, 150), rock, shadow);
        else
            Rock(cr, spots[i].x, spots[i].y, rng.Range(55, 80), Color::Hex(0x6a5252), shadow, rng);
    }
    Vignette(cr, w, h, Color::Hex(0x120808, 0.4f));
}
}  // namespace

void DefineBackgroundArt() {
    engine::Art::Define("bg_desert", kBackgroundWidthPx, kBackgroundHeightPx, PaintDesert);
    engine::Art::Define("bg_swamp", kBackgroundWidthPx, kBackgroundHeightPx, PaintSwamp);
    engine::Art::Define("bg_volcano", kBackgroundWidthPx, kBackgroundHeightPx, PaintVolcano);
}

}  // namespace app
