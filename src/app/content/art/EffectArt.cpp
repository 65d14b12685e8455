/*
 * Draws the effect pictures from cairo paths and gradients and registers each painter with
 * engine::Art under a name and pixel size. Painters receive the canvas size and place their
 * geometry in fractions of it, while most line widths are fixed in px. Glows share RadialStops,
 * which only sets the source, so a cairo_paint must follow. The flame and the warning sign build
 * their path in a helper and replay it at different sizes to stack colours.
 */
#include "app/content/art/EffectArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Art.h"
#include "engine/render/Vector.h"

namespace app {

namespace {
namespace vg = engine::vg;
using engine::Color;
using engine::Vec2;

constexpr Color kToothWhite = Color::Hex(0xfffaf0);
constexpr Color kGold = Color::Hex(0xffc93a);
constexpr Color kOrange = Color::Hex(0xff8a1e);
constexpr Color kHotYellow = Color::Hex(0xffe45c);
constexpr Color kWarnRed = Color::Hex(0xe8343a);
constexpr Color kWarnYellow = Color::Hex(0xffd23a);
constexpr float kOutline = 6.f;

// Sets a radial gradient as the current source, with stops given as fractions of the radius. Cairo
// extends the last stop beyond the radius, so callers that paint the whole canvas end on alpha 0;
// an opaque last stop would fill the corners.
void RadialStops(cairo_t* cr, double cx, double cy, double radius,
                 const std::vector<std::pair<double, Color>>& stops) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0.0, cx, cy, radius);
    for (const auto& [at, c] : stops) cairo_pattern_add_color_stop_rgba(g, at, c.r, c.g, c.b, c.a);
    cairo_set_source(cr, g);
    // The context holds its own reference after cairo_set_source, so this releases just the local
    // one.
    cairo_pattern_destroy(g);
}

void PaintShard(cairo_t* cr, double w, double h) {
    // A chipped tooth splinter: angular, one sharp point up.
    const double pts[][2] = {{0.5, 0.06}, {0.74, 0.48}, {0.68, 0.9}, {0.32, 0.84}, {0.28, 0.44}};
    cairo_move_to(cr, pts[0][0] * w, pts[0][1] * h);
    for (const auto& p : pts) cairo_line_to(cr, p[0] * w, p[1] * h);
    cairo_close_path(cr);
    vg::FillOutlined(cr, kToothWhite, vg::kInk, kOutline * 0.8);
    cairo_move_to(cr, w * 0.56, h * 0.3);
    cairo_line_to(cr, w * 0.62, h * 0.72);
    vg::Stroke(cr, Color::Hex(0xd8cbb4), 5.0);
}

void PaintPuff(cairo_t* cr, double w, double h) {
    // One unit is an eighth of the shorter side: 16 px on a 128 px canvas, which puts the main
    // ellipse at (64, 68.8) with radii 35.2 and 32.
    const double u = std::min(w, h) / 8.0;
    auto cloud = [u](cairo_t* c) {
        vg::Ellipse(c, 4.0 * u, 4.3 * u, 2.2 * u, 2.0 * u);
        vg::Ellipse(c, 2.6 * u, 4.6 * u, 1.5 * u, 1.4 * u);
        vg::Ellipse(c, 5.5 * u, 4.6 * u, 1.6 * u, 1.4 * u);
        vg::Ellipse(c, 3.3 * u, 3.2 * u, 1.5 * u, 1.4 * u);
        vg::Ellipse(c, 4.9 * u, 3.1 * u, 1.3 * u, 1.2 * u);
    };
    // Blurred copies make a soft edge with a slightly shaded underside.
    vg::DropShadow(cr, cloud, 0.0, 0.0, u * 0.45, Color::Hex(0xe4e0ea, 0.9f));
    // The white copy sits a quarter unit higher, 4 px at 128, so the greyer first copy shows along
    // the bottom. Swapping the two calls would put the shade on top.
    vg::DropShadow(cr, cloud, 0.0, -u * 0.25, u * 0.3, Color::Hex(0xffffff, 0.95f));
}

void PaintBombRing(cairo_t* cr, double w, double h) {
    const double c = w / 2, r = w / 2;
    // At 256 px the radius is 128: the middle stays transparent out to 64 px, the yellow peak lies
    // near 97 px and the orange fades out at the canvas edge.
    RadialStops(cr, c, h / 2, r,
                {{0.0, Color::Hex(0xffffff, 0.f)},
                 {0.5, Color::Hex(0xffffff, 0.f)},
                 {0.66, Color::Hex(0xfff6d0, 0.95f)},
                 {0.76, kHotYellow},
                 {0.86, kOrange.WithAlpha(0.9f)},
                 {1.0, Color::Hex(0xff5a10, 0.f)}});
    cairo_paint(cr);
}

void PaintBombCore(cairo_t* cr, double w, double h) {
    RadialStops(cr, w / 2, h / 2, w / 2,
                {{0.0, Color::White()},
                 {0.35, Color::Hex(0xfffbe0)},
                 {0.6, kHotYellow.WithAlpha(0.95f)},
                 {0.82, kOrange.WithAlpha(0.6f)},
                 {1.0, Color::Hex(0xff5a10, 0.f)}});
    cairo_paint(cr);
}

void PaintLightBall(cairo_t* cr, double w, double h) {
    const double c = w / 2;
    // The glow goes down first because the orb covers its middle: at 96 px the glow reaches 48 px
    // from the centre and the orb's edge lies at about 23 px.
    RadialStops(cr, c, h / 2, w / 2,
                {{0.0, kHotYellow}, {0.4, kGold.WithAlpha(0.7f)}, {1.0, kGold.WithAlpha(0.f)}});
    cairo_paint(cr);
    vg::Ellipse(cr, c, h / 2, w * 0.24, w * 0.24);
    vg::FillOutlined(cr, kGold, vg::Shade(kGold, -0.45f), 4.0);
    // The lighter disc sits 2% of the width low, leaving a slightly thicker gold rim above it, and
    // the white highlight then goes to the upper left.
    vg::Ellipse(cr, c, h / 2 + w * 0.02, w * 0.17, w * 0.16);
    vg::Fill(cr, kHotYellow);
    vg::Ellipse(cr, c - w * 0.07, h / 2 - w * 0.08, w * 0.07, w * 0.055);
    vg::Fill(cr, Color::White());
}

void PaintLightBallTrail(cairo_t* cr, double w, double h) {
    // The shape starts as a point at the left middle and opens to 22%..78% of the height at the
    // right edge, which is about 14 to 50 px on a 64 px canvas.
    cairo_move_to(cr, 0.0, h / 2);
    cairo_curve_to(cr, w * 0.4, h * 0.42, w * 0.75, h * 0.2, w, h * 0.22);
    cairo_line_to(cr, w, h * 0.78);
    cairo_curve_to(cr, w * 0.75, h * 0.8, w * 0.4, h * 0.58, 0.0, h / 2);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0.0, 0.0, w, 0.0);
    // Alpha climbs from 0 at the tip through 0.6 at 70% of the width to 0.9 at the wide end, with
    // the hue turning from gold to yellow.
    cairo_pattern_add_color_stop_rgba(g, 0.0, kGold.r, kGold.g, kGold.b, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 0.7, kGold.r, kGold.g, kGold.b, 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1.0, kHotYellow.r, kHotYellow.g, kHotYellow.b, 0.9);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
    cairo_fill(cr);
}

void PaintStar(cairo_t* cr, double w, double h) {
    // An outer radius of 0.44 w leaves about 6 px at each side of a 96 px canvas, room for the
    // outline.
    vg::Star(cr, w / 2, h * 0.54, w * 0.44, w * 0.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    vg::FillGradientOutlined(cr, h * 0.1, h * 0.95, Color::Hex(0xffe877), Color::Hex(0xf5a623),
                             vg::kInk, kOutline);
    vg::Ellipse(cr, w * 0.42, h * 0.42, w * 0.07, w * 0.05);
    vg::Fill(cr, Color::White().WithAlpha(0.85f));
}

void PaintFlash(cairo_t* cr, double w, double h) {
    RadialStops(cr, w / 2, h / 2, w / 2,
                {{0.0, Color::White()},
                 {0.3, Color::White().WithAlpha(0.75f)},
                 {1.0, Color::White().WithAlpha(0.f)}});
    cairo_paint(cr);
}

void PaintRing(cairo_t* cr, double w, double h) {
    const double r = w / 2;
    // The equal stops at 0.84 and 0.88 make a solid band about 5 px wide at radius 128. The fade
    // starts near 92 px inside it and ends at 128 px outside it.
    RadialStops(cr, w / 2, h / 2, r,
                {{0.0, Color::White().WithAlpha(0.f)},
                 {0.72, Color::White().WithAlpha(0.f)},
                 {0.84, Color::White()},
                 {0.88, Color::White()},
                 {1.0, Color::White().WithAlpha(0.f)}});
    cairo_paint(cr);
}

void FlamePath(cairo_t* cr, double w, double h) {
    const double cx = w / 2;
    // Flame points are stored with x measured from the centre line in widths and y from the top in
    // heights, so a negative x lies on the left.
    auto at = [&](double x, double y) { return std::pair{cx + x * w, y * h}; };
    // Each row is one cubic segment: two control points, then the end point. The path runs
    // clockwise from the tip, and the last row must end at the start point (0.06, 0.03), or
    // closing would add a straight edge. The end at (-0.26, 0.26) is the smaller left tongue, and
    // (-0.08, 0.42) is the notch beside it.
    const double pts[][6] = {
        {0.3, 0.25, 0.44, 0.45, 0.42, 0.66},     {0.4, 0.88, 0.2, 0.97, 0.0, 0.97},
        {-0.22, 0.97, -0.42, 0.86, -0.42, 0.64}, {-0.42, 0.46, -0.34, 0.38, -0.26, 0.26},
        {-0.22, 0.38, -0.14, 0.44, -0.08, 0.42}, {-0.1, 0.26, -0.04, 0.12, 0.06, 0.03}};
    const auto [sx, sy] = at(0.06, 0.03);
    cairo_move_to(cr, sx, sy);
    for (const auto& p : pts) {
        const auto [x1, y1] = at(p[0], p[1]);
        const auto [x2, y2] = at(p[2], p[3]);
        const auto [x3, y3] = at(p[4], p[5]);
        cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
    }
    cairo_close_path(cr);
}

void PaintFlame(cairo_t* cr, double w, double h) {
    constexpr double kInner = 0.6;
    FlamePath(cr, w, h);
    vg::FillGradientOutlined(cr, 0.0, h, Color::Hex(0xff7a2a), Color::Hex(0xe8302a), vg::kInk,
                             kOutline);
    cairo_save(cr);
    // Translate, scale and translate back shrink the flame around (w/2, 0.94 h), a point near its
    // base that stays put. The inner tip moves from 0.03 h to about 0.39 h, while the bottom
    // shifts just from 0.97 h to 0.96 h, so both flames appear to burn from one place.
    cairo_translate(cr, w / 2, h * 0.94);
    cairo_scale(cr, kInner, kInner);
    cairo_translate(cr, -w / 2, -h * 0.94);
    FlamePath(cr, w, h);
    vg::Fill(cr, Color::Hex(0xffb02e));
    cairo_restore(cr);
    vg::Ellipse(cr, w / 2, h * 0.8, w * 0.15, h * 0.12);
    vg::Fill(cr, Color::Hex(0xffe66a));
}

void PaintSparkle(cairo_t* cr, double w, double h) {
    RadialStops(cr, w / 2, h / 2, w * 0.32,
                {{0.0, Color::Hex(0xfff6b0, 0.8f)}, {1.0, Color::Hex(0xfff6b0, 0.f)}});
    cairo_paint(cr);
    // Arms reach r from the centre. Both control points of each curve coincide at k from the
    // centre on each axis, which bends the sides inward; a smaller k gives thinner arms.
    const double c = w / 2, r = w * 0.46, k = w * 0.07;
    cairo_move_to(cr, c, h / 2 - r);
    cairo_curve_to(cr, c + k, h / 2 - k, c + k, h / 2 - k, c + r, h / 2);
    cairo_curve_to(cr, c + k, h / 2 + k, c + k, h / 2 + k, c, h / 2 + r);
    cairo_curve_to(cr, c - k, h / 2 + k, c - k, h / 2 + k, c - r, h / 2);
    cairo_curve_to(cr, c - k, h / 2 - k, c - k, h / 2 - k, c, h / 2 - r);
    cairo_close_path(cr);
    vg::Fill(cr, Color::White());
}

// A triangle whose corners are rounded by stroking it with round joins.
void Triangle(cairo_t* cr, double w, double h, double inset) {
    // Positive inset shrinks the triangle by lowering the apex and raising the base while drawing
    // the lower corners in; negative inset grows it.
    cairo_move_to(cr, w / 2, h * 0.17 + inset * 1.6);
    cairo_line_to(cr, w * 0.87 - inset * 1.4, h * 0.8 - inset * 0.8);
    cairo_line_to(cr, w * 0.13 + inset * 1.4, h * 0.8 - inset * 0.8);
    cairo_close_path(cr);
}

// Fills the triangle and strokes it in the same colour, so the result reaches round / 2 beyond the
// path. The path is built twice because filling uses it up.
void FillRounded(cairo_t* cr, double w, double h, double inset, double round, Color color) {
    Triangle(cr, w, h, inset);
    vg::Fill(cr, color);
    Triangle(cr, w, h, inset);
    vg::Stroke(cr, color, round);
}

void PaintWarningSign(cairo_t* cr, double w, double h) {
    const double round = w * 0.14;
    // The shadow has no stroke to widen it, so a negative inset grows its triangle to roughly the
    // size of the rounded sign.
    vg::DropShadow(
        cr, [&](cairo_t* c) { Triangle(c, w, h, -round * 0.5); }, 0.0, h * 0.03, w * 0.02,
        Color::Hex(0x000000, 0.35f));
    Triangle(cr, w, h, 0.0);
    // Ink goes down first and is wider than the red stroke by 16.8 px, so 8.4 px of it remains
    // visible around the red.
    vg::Stroke(cr, vg::kInk, round + 2.0 * kOutline * 1.4);
    FillRounded(cr, w, h, 0.0, round, kWarnRed);
    FillRounded(cr, w, h, w * 0.055, round * 0.5, kWarnYellow);
    vg::RoundedRect(cr, w * 0.455, h * 0.36, w * 0.09, h * 0.25, w * 0.045);
    vg::Fill(cr, vg::kInk);
    vg::Ellipse(cr, w / 2, h * 0.7, w * 0.055, w * 0.055);
    vg::Fill(cr, vg::kInk);
}

struct Effect {
    const char* name;
    int w, h;
    engine::Art::Painter painter;
};
}  // namespace

void DefineEffectArt() {
    // Painters that take both the radius and the horizontal centre from w count on a square
    // canvas. The trail and the flame are the two that are not square, and they use w and h
    // separately.
    const Effect effects[] = {
        {"fx_shard", 64, 64, PaintShard},
        {"fx_puff", 128, 128, PaintPuff},
        {"fx_bomb_ring", 256, 256, PaintBombRing},
        {"fx_bomb_core", 256, 256, PaintBombCore},
        {"fx_lightball", 96, 96, PaintLightBall},
        {"fx_lightball_trail", 192, 64, PaintLightBallTrail},
        {"fx_star", 96, 96, PaintStar},
        {"fx_flash", 256, 256, PaintFlash},
        {"fx_ring", 256, 256, PaintRing},
        {"fx_flame", 128, 160, PaintFlame},
        {"fx_sparkle", 96, 96, PaintSparkle},
        {"warning_sign", 256, 256, PaintWarningSign},
    };
    for (const Effect& e : effects) engine::Art::Define(e.name, e.w, e.h, e.painter);
}

}  // namespace app
