/*
 * Draws the meadow arena background and the level-0 dinosaur with cairo, and registers both
 * painters by name. The meadow is built back to front: soft ground, small plants, large scenery,
 * then a darkened rim, with positions and sizes drawn from fixed-seed generators. The dinosaur is
 * stacked from parts on a 256-unit grid, each part inked first and filled second, so the order of
 * the calls decides what covers what. Helpers that take a generator advance their caller's stream,
 * so an extra draw in one of them changes the scenery painted after it.
 */
#include "app/content/art/ArenaArt.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ReferenceScreen.h"
#include "engine/render/Art.h"
#include "engine/render/SdlPtr.h"
#include "engine/render/Vector.h"

namespace app {

namespace {

using engine::Color;
using engine::Vec2;
namespace vg = engine::vg;

// PaintMeadow sets its ferns, rocks and bushes at fixed pixel positions, so another background
// size means moving them too.
constexpr int kBackgroundWidthPx = engine::kReferenceWidthPx;
constexpr int kBackgroundHeightPx = engine::kReferenceHeightPx;
// Only the pixel size of the picture: PaintDino scales its grid to whatever size it gets, so this
// can change without touching the shapes.
constexpr int kDinoSidePx = 256;
constexpr double kDinoGrid = 256.0;  // the dinosaur is laid out on a 256-unit grid
constexpr double kTau = 6.283185307179586;
constexpr double kSoftLayerScale = 4.0;  // soft background layers are painted at 1/4 size

// Meadow palette: muted, slightly blue greens so the bright dinosaurs stand out.
const Color kGrassTop = Color::Hex(0xa6d68a);
const Color kGrassBottom = Color::Hex(0x78b565);
const Color kBush = Color::Hex(0x67a557);
const Color kRock = Color::Hex(0xa3b99a);
const Color kFern = Color::Hex(0x6fae5a);
const Color kBlade = Color::Hex(0x5f9e50);
const Color kShadow = Color::Hex(0x2f5a2a, 0.22f);

// Level 0 dinosaur palette.
const Color kLime = Color::Hex(0xa8e02c);
const Color kCream = Color::Hex(0xfff0c4);
const Color kEyeWhite = Color::Hex(0xffffff);
const Color kInk = vg::kInk;

/// Deterministic scatter so the background is the same on every start.
class Scatter {
  public:
    explicit Scatter(std::uint32_t seed) : state_(seed) {}
    // Steps a linear congruential generator, where the unsigned overflow serves as the modulus
    // 2^32. The low 8 bits are dropped because they repeat with short periods; the other 24 give a
    // value from 0 up to, but not including, 1. Seed 7 first yields about 0.239.
    double Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24);
    }
    double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }

  private:
    std::uint32_t state_;
};

Color Darker(Color c, float amount) {
    return vg::Shade(c, -amount);
}
Color Lighter(Color c, float amount) {
    return vg::Shade(c, amount);
}

// ---------------------------------------------------------------- background ----

// Paints soft, detail-free layers at a fraction of the size and scales them up: gradients
// are the slowest thing cairo draws and lose nothing at low resolution.
void PaintSoft(cairo_t* cr, double w, double h, void (*layer)(cairo_t*, double, double)) {
    // Rounded up so that a size not divisible by 4 is still covered; 1080 x 1920 gives 270 x 480.
    const int lw = static_cast<int>(std::ceil(w / kSoftLayerScale));
    const int lh = static_cast<int>(std::ceil(h / kSoftLayerScale));
    engine::CairoSurfacePtr small(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, lw, lh));
    {
        // The inner scale lets the layer draw in full-size coordinates. The context ends with this
        // block, before its surface is used as a source. A new ARGB32 surface starts transparent,
        // so a layer such as the vignette can be laid over a finished picture.
        engine::CairoPtr sc(cairo_create(small.get()));
        cairo_scale(sc.get(), 1.0 / kSoftLayerScale, 1.0 / kSoftLayerScale);
        layer(sc.get(), w, h);
    }
    cairo_save(cr);
    cairo_scale(cr, kSoftLayerScale, kSoftLayerScale);
    cairo_set_source_surface(cr, small.get(), 0, 0);
    // Filter and extend belong to the current source pattern, so they must follow
    // cairo_set_source_surface. Padding repeats the border pixels; without it the bilinear filter
    // would blend the picture's edges with transparency.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_restore(cr);
}

void PaintGround(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    vg::VerticalGradient(cr, 0, h, kGrassTop, kGrassBottom);
    cairo_fill(cr);
    // Big soft patches of lighter and darker grass break the flat gradient.
    Scatter rng(7);
    for (int i = 0; i < 18; ++i) {
        // Centres may lie up to 100 px outside, so patches also run over the borders.
        const double x = rng.Range(-100, w + 100), y = rng.Range(-100, h + 100);
        const double r = rng.Range(160, 340);
        const bool light = rng.Next() < 0.5;
        const Color tone = light ? Lighter(kGrassTop, 0.35f) : Darker(kGrassBottom, 0.25f);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1.0, rng.Range(0.5, 0.8));
        // The gradient reaches zero alpha at the same radius r where the arc ends, so no rim
        // shows. Both are set under the same squash and stay aligned.
        vg::RadialGradient(cr, 0, 0, r, tone.WithAlpha(0.22f), tone.WithAlpha(0.f));
        cairo_arc(cr, 0, 0, r, 0, kTau);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// Fans four blades out from (x, y), the middle of the base. The factor t runs -0.375, -0.125,
// 0.125, 0.375; at size 40 the outer tips stand 28 high and the inner ones 36.
void PaintTuft(cairo_t* cr, double x, double y, double size, Color color) {
    const int blades = 4;
    for (int i = 0; i < blades; ++i) {
        const double t = (i - (blades - 1) * 0.5) / blades;
        const double tipX = x + t * size * 1.4, tipY = y - size * (1.0 - std::abs(t) * 0.8);
        cairo_move_to(cr, x + t * size * 0.4 - size * 0.13, y);
        cairo_curve_to(cr, x + t * size * 0.6, y - size * 0.4, tipX - t * size * 0.2,
                       tipY + size * 0.2, tipX, tipY);
        cairo_curve_to(cr, tipX - t * size * 0.1, tipY + size * 0.3, x + t * size * 0.5,
                       y - size * 0.3, x + t * size * 0.4 + size * 0.13, y);
        cairo_close_path(cr);
    }
    // One fill for all blades: they overlap at the base, and separate fills of a translucent
    // colour would show darker there.
    vg::Fill(cr, color);
}

// Petals of radius 0.75r sit at distance r from the centre, close enough to overlap into one
// shape. The middle takes over the petals' alpha, so the whole flower is equally faint.
void PaintFlower(cairo_t* cr, double x, double y, double r, Color petals) {
    for (int i = 0; i < 5; ++i) {
        const double a = kTau * i / 5.0;
        vg::Ellipse(cr, x + std::cos(a) * r, y + std::sin(a) * r, r * 0.75, r * 0.75);
    }
    vg::Fill(cr, petals);
    vg::Ellipse(cr, x, y, r * 0.6, r * 0.6);
    vg::Fill(cr, Color::Hex(0xf7d65a, petals.a));
}

void PaintBush(cairo_t* cr, double cx, double cy, double size, Scatter& rng) {
    std::vector<Vec2> lobes;
    const int count = 6;
    for (int i = 0; i < count; ++i) {
        // The angle runs from half a turn to a full turn, where the sine is zero or negative; y
        // grows downward, so the lobes arch upward.
        const double a = kTau * 0.5 + kTau * 0.5 * i / (count - 1);  // an arc over the top
        lobes.push_back({static_cast<float>(cx + std::cos(a) * size * 0.75),
                         static_cast<float>(cy + std::sin(a) * size * 0.45 + size * 0.1)});
    }
    auto shape = [&](cairo_t* c) {
        for (const Vec2& p : lobes) vg::Ellipse(c, p.x, p.y, size * 0.42, size * 0.38);
        vg::Ellipse(c, cx, cy, size * 0.9, size * 0.5);
    };
    vg::DropShadow(cr, shape, 0, size * 0.18, size * 0.12, kShadow);
    // Outline pass first, fills on top: one soft outline around the whole clump.
    cairo_new_path(cr);
    // The fill below hides the inner half of this stroke and the lines between lobes. At size 150
    // the stroke is 10.5 wide and 5.25 of it stays visible.
    shape(cr);
    vg::Stroke(cr, Darker(kBush, 0.28f), size * 0.07);
    shape(cr);
    vg::Fill(cr, kBush);
    for (const Vec2& p : lobes)
        vg::Ellipse(cr, p.x - size * 0.08, p.y - size * 0.1, size * 0.26, size * 0.2);
    vg::Fill(cr, Lighter(kBush, 0.16f));
    for (int i = 0; i < 5; ++i) {
        const double x = cx + rng.Range(-0.6, 0.6) * size, y = cy + rng.Range(-0.45, 0.1) * size;
        vg::Ellipse(cr, x, y, size * 0.05, size * 0.035);
    }
    vg::Fill(cr, Darker(kBush, 0.18f));
}

// Seven corners at 0.8 to 1.05 of the size, flattened to 0.62 in height, make the uneven outline.
// The outline is fixed before anything is drawn, so shadow and body share one shape.
void PaintRock(cairo_t* cr, double cx, double cy, double size, Scatter& rng) {
    std::vector<Vec2> outline;
    const int corners = 7;
    for (int i = 0; i < corners; ++i) {
        const double a = kTau * i / corners;
        const double r = size * rng.Range(0.8, 1.05);
        outline.push_back({static_cast<float>(cx + std::cos(a) * r),
                           static_cast<float>(cy + std::sin(a) * r * 0.62)});
    }
    auto shape = [&](cairo_t* c) { vg::Blob(c, outline, 0.8); };
    vg::DropShadow(cr, shape, size * 0.05, size * 0.22, size * 0.12, kShadow);
    shape(cr);
    vg::FillOutlined(cr, kRock, Darker(kRock, 0.3f), size * 0.08);
    // The highlight sits up and left while the shadow falls down and right, which keeps the light
    // coming from the upper left.
    vg::Ellipse(cr, cx - size * 0.2, cy - size * 0.22, size * 0.45, size * 0.2);
    vg::Fill(cr, Lighter(kRock, 0.3f));
}

// One broad fern leaf: a tapered, softly serrated blade along a curved spine.
void PaintFrond(cairo_t* cr, double x, double y, double length, double angle, Color color) {
    constexpr int kSteps = 9;
    const double dx = std::cos(angle), dy = std::sin(angle);
    const double nx = -dy, ny = dx;  // across the blade
    const double width = length * 0.16;
    std::vector<Vec2> left, right;
    std::vector<Vec2> spine;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        // Added to y alone, so the tip sinks whatever way the frond points: by 27 at length 150,
        // but by under 7 halfway along.
        const double bend = length * 0.18 * t * t;  // fronds droop a little toward the tip
        const double px = x + dx * length * t, py = y + dy * length * t + bend;
        const double serration = i % 2 == 0 ? 1.0 : 0.72;
        // The sine closes the blade at both ends, the linear term thins it toward the tip and
        // every second step is cut to 0.72 for the serration. At length 150 steps 4 and 5 have
        // half widths of about 20 and 14. The sine must not go below zero, as a negative base with
        // the power 0.7 gives NaN; kTau * 0.5 lies just under pi, so the last step stays positive.
        const double half =
            width * std::pow(std::sin(t * kTau * 0.5), 0.7) * (1.0 - 0.35 * t) * serration;
        spine.push_back({static_cast<float>(px), static_cast<float>(py)});
        left.push_back({static_cast<float>(px + nx * half), static_cast<float>(py + ny * half)});
        right.push_back({static_cast<float>(px - nx * half), static_cast<float>(py - ny * half)});
    }
    std::vector<Vec2> blade(left.begin(), left.end());
    // The right side is added in reverse, from tip to base, so the outline runs once around the
    // blade instead of crossing itself.
    blade.insert(blade.end(), right.rbegin(), right.rend());
    vg::Blob(cr, blade, 0.55);
    vg::FillOutlined(cr, color, Darker(color, 0.22f), length * 0.025);
    cairo_move_to(cr, spine[0].x, spine[0].y);
    // With ten spine points the midrib ends at index 7, short of the narrow tip. Adding 2 on the
    // left avoids an unsigned subtraction.
    for (std::size_t i = 1; i + 2 < spine.size(); ++i) cairo_line_to(cr, spine[i].x, spine[i].y);
    vg::Stroke(cr, Darker(color, 0.15f), length * 0.022);
}

void PaintFern(cairo_t* cr, double x, double y, double size) {
    // Radians with y downward: negative angles point up and -1.6 is almost vertical. Lengths pair
    // with angles by index, and the loop below relies on five of each.
    const double angles[] = {-2.7, -2.15, -1.6, -1.05, -0.5};
    const double lengths[] = {0.75, 0.95, 1.0, 0.92, 0.72};
    auto shape = [&](cairo_t* c) { vg::Ellipse(c, x, y + size * 0.05, size * 0.55, size * 0.16); };
    vg::DropShadow(cr, shape, 0, size * 0.04, size * 0.1, kShadow);
    for (int i = 0; i < 5; ++i)
        PaintFrond(cr, x, y, size * lengths[i], angles[i], i % 2 ? kFern : Lighter(kFern, 0.08f));
}

void PaintVignette(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, w * 0.5, h * 0.5);
    // Squashing by h / w turns the circle into an ellipse of the canvas's proportions. A corner
    // then lies about 0.707w from the centre, just inside the gradient's radius of 0.75w, so the
    // corners come out darkest.
    cairo_scale(cr, 1.0, h / w);
    vg::RadialGradient(cr, 0, 0, w * 0.75, Color::Hex(0x000000, 0.f), Color::Hex(0x1e3a1a, 0.22f));
    cairo_paint(cr);
    cairo_restore(cr);
}

void PaintMeadow(cairo_t* cr, double w, double h) {
    PaintSoft(cr, w, h, PaintGround);
    // One stream feeds all scatter below, so changing a loop count also changes the flowers, rocks
    // and bushes that follow.
    Scatter rng(42);
    for (int i = 0; i < 44; ++i)
        PaintTuft(cr, rng.Range(0, w), rng.Range(0, h), rng.Range(28, 44), kBlade.WithAlpha(0.35f));
    for (int i = 0; i < 26; ++i) {
        const Color petals =
            rng.Next() < 0.5 ? Color::Hex(0xffffff, 0.55f) : Color::Hex(0xf6c3d8, 0.55f);
        PaintFlower(cr, rng.Range(20, w - 20), rng.Range(20, h - 20), rng.Range(5, 8), petals);
    }
    // Large shapes hug the edges so the middle stays open for play.
    const Vec2 ferns[] = {{90, 330}, {1010, 780}, {70, 1340}, {980, 1720}, {560, 90}};
    for (const Vec2& f : ferns) PaintFern(cr, f.x, f.y, 150);
    const Vec2 rocks[] = {{250, 620}, {870, 300}, {820, 1250}, {300, 1700}, {620, 1480}};
    for (const Vec2& r : rocks) PaintRock(cr, r.x, r.y, rng.Range(45, 70), rng);
    const Vec2 bushes[] = {{40, 120},   {1050, 520}, {30, 900}, {1060, 1450},
                           {120, 1880}, {760, 1900}, {620, -20}};
    for (const Vec2& b : bushes) PaintBush(cr, b.x, b.y, rng.Range(130, 170), rng);
    // Laid on last so that it darkens the scenery near the edges along with the ground.
    PaintSoft(cr, w, h, PaintVignette);
}

// ---------------------------------------------------------------- dinosaur ----

// The silhouette of tail, body, neck and head (one outline goes around all of it).
void TailBodyNeckHead(cairo_t* cr) {
    const std::vector<Vec2> tail = {{8, 104},  {32, 122}, {62, 136}, {94, 138},
                                    {96, 190}, {64, 182}, {34, 156}, {14, 126}};
    vg::Blob(cr, tail, 0.9);
    vg::Ellipse(cr, 122, 162, 58, 44);
    const std::vector<Vec2> neck = {{146, 104}, {176, 94},  {194, 118},
                                    {184, 152}, {150, 166}, {134, 134}};
    vg::Blob(cr, neck, 0.9);
    const std::vector<Vec2> head = {{146, 76}, {166, 40}, {204, 28},  {238, 46},
                                    {250, 72}, {238, 98}, {204, 108}, {166, 104}};
    vg::Blob(cr, head, 1.0);
}

// The hip moves with the arguments, but shin and foot end at fixed heights, so both legs stand on
// the same ground line. The foot reaches 12 units behind the hip's x and 28 in front, toward the
// right where the dinosaur faces.
void Leg(cairo_t* cr, double hipX, double hipY) {
    vg::Ellipse(cr, hipX, hipY, 25, 27);
    const std::vector<Vec2> shin = {{static_cast<float>(hipX - 12), static_cast<float>(hipY + 8)},
                                    {static_cast<float>(hipX + 14), static_cast<float>(hipY + 6)},
                                    {static_cast<float>(hipX + 12), 226},
                                    {static_cast<float>(hipX - 6), 226}};
    vg::Blob(cr, shin, 0.5);
    vg::RoundedRect(cr, hipX - 12, 218, 40, 18, 9);
}

void Arm(cairo_t* cr) {
    const std::vector<Vec2> arm = {{168, 146}, {184, 150}, {194, 164}, {188, 172}, {176, 162}};
    vg::Blob(cr, arm, 0.8);
}

// Strokes at twice the ink width, then covers the inner half with the fill, so `ink` units remain
// outside the shape. Lines between overlapping pieces of a part vanish under the fill, while the
// new path at the start keeps leftovers out of the stroke.
void PaintPart(cairo_t* cr, const std::function<void(cairo_t*)>& part, Color fill, double ink) {
    cairo_new_path(cr);
    part(cr);
    vg::Stroke(cr, kInk, ink * 2.0);
    part(cr);
    vg::Fill(cr, fill);
}

// Cream underside, a soft shade low on the body and a highlight along the back.
void PaintBodyTones(cairo_t* cr) {
    cairo_save(cr);
    TailBodyNeckHead(cr);
    // The clip lets the tone ellipses overrun the silhouette without covering the ink around it.
    cairo_clip(cr);
    vg::Ellipse(cr, 118, 214, 80, 30);
    vg::Fill(cr, Darker(kLime, 0.12f));
    // Cairo stores path points already transformed, so restoring the matrix leaves the tilted
    // ellipse in place. Several of them can thus gather in one path and share a single fill.
    auto tilted = [cr](double cx, double cy, double rx, double ry, double angle) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, angle);
        vg::Ellipse(cr, 0, 0, rx, ry);
        cairo_restore(cr);
    };
    tilted(146, 182, 54, 24, -0.45);
    tilted(182, 126, 14, 30, 0.35);
    tilted(212, 104, 30, 9, -0.1);
    vg::Fill(cr, kCream);
    tilted(112, 126, 44, 10, -0.1);
    tilted(196, 40, 26, 8, -0.2);
    vg::Fill(cr, Lighter(kLime, 0.4f));
    const Vec2 spots[] = {{38, 120}, {66, 128}, {96, 124}, {126, 118}, {150, 108}};
    for (const Vec2& p : spots) tilted(p.x, p.y, 7, 5, 0.2);
    vg::Fill(cr, Darker(kLime, 0.3f));
    cairo_restore(cr);
}

void PaintFace(cairo_t* cr) {
    // The big eye sits high and forward: the feature that reads at 60 px.
    vg::Ellipse(cr, 198, 64, 21, 23);
    vg::FillOutlined(cr, kEyeWhite, kInk, 5);
    // The pupil sits 7 units forward and 3 down from the eye's centre, giving the gaze its
    // direction.
    vg::Ellipse(cr, 205, 67, 12, 14);
    vg::Fill(cr, kInk);
    vg::Ellipse(cr, 210, 60, 5, 5);
    vg::Fill(cr, kEyeWhite);
    vg::Ellipse(cr, 200, 74, 2.5, 2.5);
    vg::Fill(cr, kEyeWhite);
    cairo_move_to(cr, 247, 80);
    cairo_curve_to(cr, 236, 90, 220, 92, 206, 88);
    vg::Stroke(cr, kInk, 5);
    vg::Ellipse(cr, 238, 58, 3, 2.5);
    vg::Fill(cr, kInk);
}

// Paints from the far side to the near side: ground shadow, far leg, body, tones, arm, near leg,
// face. The tones must follow the body fill and precede the arm and near leg, or they would be
// hidden or paint over those limbs. The far leg and arm use a darker green to set them apart from
// the body.
void PaintDino(cairo_t* cr, double w, double h) {
    cairo_scale(cr, w / kDinoGrid, h / kDinoGrid);
    constexpr double kInkWidth = 6.0;
    vg::Ellipse(cr, 128, 240, 82, 11);
    vg::Fill(cr, Color::Hex(0x1c2a16, 0.28f));
    const Color far = Darker(kLime, 0.22f);
    PaintPart(
        cr, [](cairo_t* c) { Leg(c, 96, 184); }, far, kInkWidth);
    PaintPart(cr, TailBodyNeckHead, kLime, kInkWidth);
    PaintBodyTones(cr);
    PaintPart(cr, Arm, far, kInkWidth * 0.8);
    PaintPart(
        cr, [](cairo_t* c) { Leg(c, 130, 182); }, kLime, kInkWidth);
    PaintFace(cr);
}

}  // namespace

void DefineArenaArt() {
    engine::Art::Define("bg_meadow", kBackgroundWidthPx, kBackgroundHeightPx, PaintMeadow);
    engine::Art::Define("dino_0", kDinoSidePx, kDinoSidePx, PaintDino);
}

}  // namespace app
