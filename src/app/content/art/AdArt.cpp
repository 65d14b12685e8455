/*
 * Registers the pictures of the house ads with engine::Art, each as a name, a size and a function
 * that paints it with cairo. The cards, the banner and the larger box share Scene and differ in
 * their Sky colours and corner radius; the button and the tag share Pill. DefineAdArt is the entry
 * point that ties names to painters, and the painters keep no state between calls.
 */
#include "app/content/art/AdArt.h"

#include <cmath>

#include "engine/render/Art.h"
#include "engine/render/Vector.h"
#include "services/HouseAdOverlay.h"

namespace app {

namespace {
namespace vg = engine::vg;
namespace art = services::house_art;
using engine::Color;

constexpr double kPi = 3.14159265358979323846;
constexpr double kOutline = 10.0;
constexpr int kRays = 14;
constexpr int kConfetti = 26;

// Filled by position in DefineAdArt, so reordering these fields would silently swap colours there.
struct Sky {
    Color top, bottom, hill, hillFar, rays;
};

// A bright sky with sun rays behind the dinosaur and rolling hills for it to stand on.
void Scene(cairo_t* cr, double w, double h, double radius, const Sky& sky) {
    // A stroke is centred on its path, so insetting by half its width keeps the whole outline in
    // the picture: a width of 10 on a path at 5 covers 0 to 10.
    const double inset = kOutline / 2;
    auto shape = [=](cairo_t* c) {
        vg::RoundedRect(c, inset, inset, w - 2 * inset, h - 2 * inset, radius);
    };
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    // cairo_clip uses up the path, so it is built again for the fill.
    shape(cr);
    vg::VerticalGradient(cr, 0, h, sky.top, sky.bottom);
    cairo_fill(cr);
    const double cx = w / 2, cy = h * 0.42;
    // Steps by two so that every other one of the 14 wedges is painted, giving 7 rays with sky
    // between them. They reach out 2h from the centre, and the clip trims what passes the border.
    for (int i = 0; i < kRays; i += 2) {
        const double a0 = 2 * kPi * i / kRays, a1 = 2 * kPi * (i + 1) / kRays;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a0) * h * 2, cy + std::sin(a0) * h * 2);
        cairo_line_to(cr, cx + std::cos(a1) * h * 2, cy + std::sin(a1) * h * 2);
        cairo_close_path(cr);
        vg::Fill(cr, sky.rays);
    }
    vg::Ellipse(cr, cx, cy, w * 0.33, w * 0.33);
    // The gradient fades to zero alpha at the ellipse's own radius, so the glow has no visible
    // rim.
    vg::RadialGradient(cr, cx, cy, w * 0.33, Color::Hex(0xfffbe0, 0.85f),
                       Color::Hex(0xfff3b0, 0.f));
    cairo_fill(cr);
    // The far hill peaks at 0.70h and is painted first, so the near one, peaking at 0.75h,
    // overlaps it.
    vg::Ellipse(cr, w * 0.15, h * 0.86, w * 0.7, h * 0.16);
    vg::Fill(cr, sky.hillFar);
    vg::Ellipse(cr, w * 0.85, h * 0.92, w * 0.75, h * 0.17);
    vg::Fill(cr, sky.hill);
    for (int i = 0; i < kConfetti; ++i) {  // a fixed scatter, the same every start
        // Golden ratio steps spread the stars without clumps or a random generator: x starts at
        // 0.1w, then 0.718w, then wraps to 0.336w. The y wrap at 0.62h keeps their centres above
        // the hills.
        const double x = std::fmod(i * 0.618034 * w + w * 0.1, w);
        const double y = std::fmod(i * 0.381966 * h * 0.7 + h * 0.05, h * 0.62);
        vg::Star(cr, x, y, h * 0.012 + (i % 3) * h * 0.004, h * 0.006, 5, i * 17.0);
        vg::Fill(cr, i % 2 ? Color::Hex(0xffffff, 0.8f) : Color::Hex(0xffe066, 0.9f));
    }
    // The clip has to go before the outline is stroked, or it would cut off the outer half of the
    // line.
    cairo_restore(cr);
    shape(cr);
    vg::Stroke(cr, vg::kInk, kOutline);
}

void Card(const char* name, const Sky& sky) {
    // The sky is captured by value because the callers pass a temporary that is gone once Card
    // returns.
    engine::Art::Define(name, art::kCardWidth, art::kCardHeight,
                        [sky](cairo_t* cr, double w, double h) { Scene(cr, w, h, 64, sky); });
}

void Pill(cairo_t* cr, double w, double h, Color top, Color bottom) {
    const double inset = kOutline / 2;
    vg::Pill(cr, inset, inset, w - 2 * inset, h - 2 * inset);
    vg::FillGradientOutlined(cr, 0, h, top, bottom, vg::kInk, kOutline * 0.8);
    // A pale strip from 0.14h to 0.36h, pulled in 0.3h at each end, makes the upper part look
    // glossy.
    vg::Pill(cr, h * 0.3, h * 0.14, w - h * 0.6, h * 0.22);
    vg::Fill(cr, Color::Hex(0xffffff, 0.35f));
}

void Close(cairo_t* cr, double w, double h) {
    const double r = w / 2 - kOutline / 2;
    vg::Ellipse(cr, w / 2, h / 2, r, r);
    vg::FillOutlined(cr, Color::White(), vg::kInk, kOutline * 0.8);
    const double a = w * 0.3;
    for (const auto& [color, width] : {std::pair{vg::kInk, 18.0}}) {
        cairo_move_to(cr, a, a);
        cairo_line_to(cr, w - a, h - a);
        // The second move_to starts a separate line in the same path, so one stroke draws both
        // arms of the cross.
        cairo_move_to(cr, w - a, a);
        cairo_line_to(cr, a, h - a);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        vg::Stroke(cr, color, width);
    }
}

void Ring(cairo_t* cr, double w, double h) {
    const double thickness = w * 0.14;
    // cairo_arc joins the current point to its start with a line, so a leftover path would add a
    // stray spoke.
    cairo_new_path(cr);
    cairo_arc(cr, w / 2, h / 2, w / 2 - thickness / 2 - 4, 0, 2 * kPi);
    // The wider ink stroke lies under the gold one and shows as a 4 unit rim on both sides. For w
    // = 100 the ink covers radii 28 to 50 and the gold 32 to 46; the dark disc of radius 30 tucks
    // under no gap.
    vg::Stroke(cr, vg::kInk, thickness + 8);
    cairo_arc(cr, w / 2, h / 2, w / 2 - thickness / 2 - 4, 0, 2 * kPi);
    vg::Stroke(cr, Color::Hex(0xffc83d), thickness);
    vg::Ellipse(cr, w / 2, h / 2, w / 2 - thickness - 6, w / 2 - thickness - 6);
    vg::Fill(cr, Color::Hex(0x2b1d1a, 0.55f));
}
}  // namespace

void DefineAdArt() {
    Card(art::kCardInterstitial, {Color::Hex(0xff8a3d), Color::Hex(0xffd24a), Color::Hex(0x6c3b22),
                                  Color::Hex(0x9a5530), Color::Hex(0xffffff, 0.16f)});
    Card(art::kCardRewarded, {Color::Hex(0x3fb8ff), Color::Hex(0xa8ecff), Color::Hex(0x3f9a3a),
                              Color::Hex(0x6cc24a), Color::Hex(0xffffff, 0.18f)});
    Card(art::kCardAppOpen, {Color::Hex(0xb06bff), Color::Hex(0xffa6d9), Color::Hex(0x3f9a3a),
                             Color::Hex(0x6cc24a), Color::Hex(0xffffff, 0.16f)});
    engine::Art::Define(art::kBanner, art::kBannerWidth, art::kBannerHeight,
                        [](cairo_t* cr, double w, double h) {
                            Scene(cr, w, h, 26,
                                  {Color::Hex(0xff8a3d), Color::Hex(0xffc93a), Color::Hex(0x9a5530),
                                   Color::Hex(0xb8683a), Color::Hex(0xffffff, 0.14f)});
                        });
    engine::Art::Define(art::kMRec, art::kMRecWidth, art::kMRecHeight,
                        [](cairo_t* cr, double w, double h) {
                            Scene(cr, w, h, 40,
                                  {Color::Hex(0x3fb8ff), Color::Hex(0xa8ecff), Color::Hex(0x3f9a3a),
                                   Color::Hex(0x6cc24a), Color::Hex(0xffffff, 0.18f)});
                        });
    engine::Art::Define(art::kButton, art::kButtonWidth, art::kButtonHeight,
                        [](cairo_t* cr, double w, double h) {
                            Pill(cr, w, h, Color::Hex(0x8ef06a), Color::Hex(0x2f9e2f));
                        });
    engine::Art::Define(art::kTag, art::kTagWidth, art::kTagHeight,
                        [](cairo_t* cr, double w, double h) {
                            Pill(cr, w, h, Color::Hex(0xffe98a), Color::Hex(0xffb627));
                        });
    // Close and Ring work from the width and expect a square, hence the same size passed twice.
    engine::Art::Define(art::kClose, art::kCloseSize, art::kCloseSize, Close);
    engine::Art::Define(art::kRing, art::kRingSize, art::kRingSize, Ring);
}

}  // namespace app
