// Features of the head and the limbs.
#include <cmath>
#include <vector>

#include "app/content/art/DinoFeatures.h"
#include "app/content/art/DinoHeads.h"
#include "app/content/art/DinoParts.h"
#include "engine/render/Vector.h"

namespace app::dino {

namespace vg = engine::vg;
using engine::Color;
using engine::Lerp;
using engine::Vec2;

namespace {
constexpr float kThinLinePx = 3.f;
constexpr Color kGold = Color::Hex(0xffcf3a);
constexpr Color kRuby = Color::Hex(0xe8364a);
constexpr Color kSapphire = Color::Hex(0x3a8cf0);
constexpr Color kScar = Color::Hex(0xf3c7bf);
constexpr int kFrillScallops = 7;
constexpr int kRuffRays = 6;
constexpr int kWingFeathers = 4;

// Shared by all horns, the sickle claw and the thumb spike, which differ only in their three
// points, radius and fill. The points are canvas positions, so head coordinates must be converted
// before the call.
void PaintHorn(cairo_t* cr, Vec2 base, Vec2 control, Vec2 tip, float radius, Color fill) {
    SmoothShape(TubeOutline({base, control, tip}, radius, 1.5f, -0.3f), 0.9)(cr);
    vg::FillOutlined(cr, fill, vg::kInk, kOutlinePx * 0.75f);
}

void PaintCrests(cairo_t* cr, const DinoRecipe& r, const DinoRig& rig) {
    const HeadFrame& f = rig.head;
    // Coordinates are fractions of the head's length and height around its centre, with negative y
    // upwards, so one outline fits any head size.
    const Points crest{
        {-0.42f, -0.2f}, {-0.3f, -0.95f}, {-0.02f, -1.05f}, {0.22f, -0.6f}, {0.28f, -0.2f}};
    // The far crest is the same outline moved 10 px left and 4 px up and turned 6 degrees. It is
    // painted first and darker, so the near crest covers most of it.
    const Points back =
        Place(crest, f.centre + Vec2{-10.f, -4.f}, {f.length, f.height}, f.tiltDeg - 6.f);
    SmoothShape(back, 0.8)(cr);
    vg::FillOutlined(cr, vg::Shade(r.colours.accent, -0.25f), vg::kInk, kOutlinePx * 0.8f);
    SmoothShape(f.ToCanvas(crest), 0.8)(cr);
    vg::FillOutlined(cr, r.colours.accent, vg::kInk, kOutlinePx * 0.8f);
    const Vec2 a = f.ToCanvas({-0.25f, -0.5f}), b = f.ToCanvas({0.12f, -0.55f});
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, a.x, a.y - 12.0, b.x, b.y - 12.0, b.x, b.y);
    vg::Stroke(cr, vg::Shade(r.colours.accent, -0.3f), kThinLinePx + 1.f);
}

void PaintNeckRuff(cairo_t* cr, const DinoRecipe& r, const DinoRig& rig) {
    const HeadFrame& f = rig.head;
    const Vec2 c = f.ToCanvas({-0.35f, 0.2f});
    const float inner = f.height * 0.45f, outer = f.height * 1.05f;
    Points fan;
    // Thirteen points step by 12.5 degrees from 105 to 255, centred on 180, which points left,
    // behind a head that faces right. Odd points reach the full outer radius and even ones 82% of
    // it, which gives six ray tips.
    for (int i = 0; i <= kRuffRays * 2; ++i) {
        const float deg = 105.f + 150.f * static_cast<float>(i) / (kRuffRays * 2);
        const float rad = i % 2 == 0 ? outer * 0.82f : outer;
        fan.push_back(c + Vec2{1.f, 0.f}.Rotated(deg) * rad);
    }
    // Walks the inner arc in the opposite direction, from 255 back to 105 degrees, so the fan
    // closes without crossing itself.
    for (int i = 4; i >= 0; --i)
        fan.push_back(c +
                      Vec2{1.f, 0.f}.Rotated(105.f + 150.f * static_cast<float>(i) / 4.f) * inner);
    SmoothShape(fan, 0.5)(cr);
    vg::FillOutlined(cr, r.colours.accent, vg::kInk, kOutlinePx * 0.8f);
    // Only odd steps get a rib, because those are the ray tips. Each stops at 85% of the outer
    // radius, short of the outline.
    for (int i = 1; i < kRuffRays * 2; i += 2) {
        const Vec2 d =
            Vec2{1.f, 0.f}.Rotated(105.f + 150.f * static_cast<float>(i) / (kRuffRays * 2));
        cairo_move_to(cr, c.x + d.x * inner, c.y + d.y * inner);
        cairo_line_to(cr, c.x + d.x * outer * 0.85f, c.y + d.y * outer * 0.85f);
    }
    vg::Stroke(cr, vg::Shade(r.colours.accent, -0.3f), kThinLinePx + 1.f);
}

// Draws both frill sizes as an arc from 120 to 355 degrees, turned with the head's tilt. The big
// one uses 15 points with each odd one pushed out by 10%, making seven scallops; the small one
// uses 7 points and stays round.
void PaintFrill(cairo_t* cr, const DinoRecipe& r, const DinoRig& rig, bool big) {
    const HeadFrame& f = rig.head;
    const Vec2 c = f.ToCanvas(big ? Vec2{-0.42f, -0.32f} : Vec2{-0.4f, -0.3f});
    const float rad = f.height * (big ? 0.92f : 0.66f);
    Points edge;
    const int n = big ? kFrillScallops * 2 : 6;
    for (int i = 0; i <= n; ++i) {
        const float deg = 120.f + 235.f * static_cast<float>(i) / static_cast<float>(n);
        const float k = big && i % 2 == 1 ? 1.1f : 1.f;
        edge.push_back(c + Vec2{1.f, 0.f}.Rotated(deg + f.tiltDeg) * (rad * k));
    }
    // The last point lies close to the head's centre, so the frill closes under the head, which is
    // painted over it later.
    edge.push_back(f.ToCanvas({0.f, 0.1f}));
    PaintLayer(cr, {SmoothShape(edge, big ? 0.55 : 0.9)},
               {r.colours.accent, kOutlinePx, 5.f, 10.f});
    if (!big) return;
    // Five studs sit 42 degrees apart, from 165 to 333, at 80% of the radius. That keeps them
    // inside the rim and within the arc drawn above.
    for (int i = 0; i < 5; ++i) {
        const Vec2 p =
            c +
            Vec2{1.f, 0.f}.Rotated(165.f + 42.f * static_cast<float>(i) + f.tiltDeg) * (rad * 0.8f);
        vg::Ellipse(cr, p.x, p.y, rad * 0.09, rad * 0.09);
        vg::FillOutlined(cr, r.colours.pattern, vg::kInk, kThinLinePx);
    }
}

// The crest sweeps up and back from the top of the head: its tip is 1.7 head lengths behind the
// centre, and the control point, higher than both ends, gives it the arch.
void PaintTubeCrest(cairo_t* cr, const DinoRecipe& r, const DinoRig& rig) {
    const HeadFrame& f = rig.head;
    const Vec2 base = f.ToCanvas({0.05f, -0.3f});
    const Vec2 control = f.ToCanvas({-0.6f, -1.3f});
    const Vec2 tip = f.ToCanvas({-1.7f, -1.0f});
    SmoothShape(TubeOutline({base, control, tip}, f.height * 0.24f, f.height * 0.17f))(cr);
    vg::FillOutlined(cr, r.colours.accent, vg::kInk, kOutlinePx);
    cairo_move_to(cr, base.x, base.y - 4.f);
    // Using the control point twice pulls the highlight towards the arch, so it follows the tube's
    // bend.
    cairo_curve_to(cr, control.x, control.y, control.x, control.y, tip.x + 6.f, tip.y - 2.f);
    vg::Stroke(cr, vg::Shade(r.colours.accent, 0.35f), kDetailPx);
}

void PaintThreeHorns(cairo_t* cr, const DinoRecipe& r, const DinoRig& rig) {
    const HeadFrame& f = rig.head;
    const HeadGeometry& g = HeadGeometryOf(r.head.shape);
    const Vec2 nose = f.ToCanvas(g.snoutTop);
    // Offsets scale with the head but are not turned by its tilt. For a head 120 px long and 100
    // px high the nose horn's tip is 16.8 px ahead of its base and 42 px above it.
    PaintHorn(cr, nose, nose + Vec2{0.02f * f.length, -0.2f * f.height},
              nose + Vec2{0.14f * f.length, -0.42f * f.height}, f.height * 0.13f, kBone);
    // The first pass draws the far brow horn, darker and shifted up and left, so the near one
    // overlaps it. Both start a little above the eye, whose place depends on the head shape.
    for (int i = 0; i < 2; ++i) {
        const Vec2 shift = i == 0 ? Vec2{-12.f, -6.f} : Vec2{};
        const Vec2 base = f.ToCanvas(g.eye + Vec2{0.02f, -0.22f}) + shift;
        PaintHorn(cr, base, base + Vec2{0.2f * f.length, -0.6f * f.height},
                  base + Vec2{0.58f * f.length, -0.62f * f.height}, f.height * 0.14f,
                  i == 0 ? vg::Shade(kBone, -0.18f) : kBone);
    }
}

void PaintBullHorns(cairo_t* cr, const DinoRecipe& r, const DinoRig& rig) {
    const HeadFrame& f = rig.head;
    const HeadGeometry& g = HeadGeometryOf(r.head.shape);
    // Far horn first, as with the brow horns. The control point lies further back than the tip
    // (0.32 against 0.2 head lengths), so the horn leaves the head backwards and then curves up
    // and forward again.
    for (int i = 0; i < 2; ++i) {
        const Vec2 shift = i == 0 ? Vec2{-14.f, -2.f} : Vec2{};
        const Vec2 base = f.ToCanvas(g.eye + Vec2{-0.02f, -0.3f}) + shift;
        PaintHorn(cr, base, base + Vec2{-0.32f * f.length, -0.12f * f.height},
                  base + Vec2{-0.2f * f.length, -0.62f * f.height}, f.height * 0.16f,
                  i == 0 ? vg::Shade(kBone, -0.2f) : kBone);
    }
}

void PaintBrowRidges(cairo_t* cr, const DinoRecipe& r, const DinoRig& rig) {
    const HeadFrame& f = rig.head;
    const Vec2 e = EyeCentre(r, rig);
    const float rad = EyeRadius(r);
    // The ridge is measured in eye radii, so it follows the eye's size. Its lower edge runs 0.7 to
    // 0.95 radii above the eye's centre and therefore cuts across the top of the eye, giving a
    // frown.
    const Vec2 a{e.x - rad * 1.1f, e.y - rad * 0.7f};
    PolygonShape({a, {e.x - rad * 0.6f, e.y - rad * 2.f}, {e.x + rad * 0.5f, e.y - rad * 0.95f}})(
        cr);
    vg::FillOutlined(cr, r.colours.accent, vg::kInk, kOutlinePx * 0.7f);
    // A bumpy ridge runs along the snout.
    for (int i = 0; i < 3; ++i) {
        // The three bumps step forward by 0.12 head lengths and down by 0.05 head heights,
        // following the slope of the snout.
        const Vec2 p = f.ToCanvas(
            {0.08f + 0.12f * static_cast<float>(i), -0.36f + 0.05f * static_cast<float>(i)});
        vg::Ellipse(cr, p.x, p.y, f.height * 0.07, f.height * 0.05);
        vg::FillOutlined(cr, r.colours.accent, vg::kInk, kThinLinePx);
    }
}

void PaintCrown(cairo_t* cr, const DinoRecipe& r, const DinoRig& rig) {
    const HeadFrame& f = rig.head;
    // Lowered by a tenth of the head's height so the band overlaps the skull instead of floating
    // on it.
    const Vec2 c = f.ToCanvas(HeadGeometryOf(r.head.shape).crown + Vec2{0.f, 0.1f});
    const float w = f.length * 0.42f, h = f.height * 0.62f;
    // The outline goes from the lower left corner over three spikes to the lower right. The middle
    // spike is 1.25 h high and the outer ones h, and they lean out past the band by 15% of w.
    const Points crown{
        {c.x - w, c.y},         {c.x - w * 1.15f, c.y - h},       {c.x - w * 0.5f, c.y - h * 0.5f},
        {c.x, c.y - h * 1.25f}, {c.x + w * 0.5f, c.y - h * 0.5f}, {c.x + w * 1.15f, c.y - h},
        {c.x + w, c.y}};
    PolygonShape(crown)(cr);
    // The gradient spans the full height, from the middle spike's tip to the band.
    vg::FillGradientOutlined(cr, c.y - h * 1.25f, c.y, vg::Shade(kGold, 0.4f),
                             vg::Shade(kGold, -0.15f), vg::kInk, kOutlinePx * 0.8f);
    const Color gems[] = {kSapphire, kRuby, kSapphire};
    for (int i = 0; i < 3; ++i) {
        vg::Ellipse(cr, c.x + (static_cast<float>(i) - 1.f) * w * 0.6f, c.y - h * 0.22f, h * 0.13,
                    h * 0.13);
        vg::FillOutlined(cr, gems[i], vg::kInk, kThinLinePx);
    }
    // These factors repeat the spike tips of the outline above; change both together or the gold
    // balls come off the points.
    const float tips[][2] = {{-1.15f, -1.f}, {0.f, -1.25f}, {1.15f, -1.f}};
    for (const auto& t : tips) {
        vg::Ellipse(cr, c.x + t[0] * w, c.y + t[1] * h, h * 0.12, h * 0.12);
        vg::FillOutlined(cr, kGold, vg::kInk, kThinLinePx);
    }
}

void PaintFaceScar(cairo_t* cr, const DinoRecipe& r, const DinoRig& rig) {
    const Vec2 e = EyeCentre(r, rig);
    const float rad = EyeRadius(r);
    // The scar starts above the eye, slightly ahead of its centre, and ends 2.2 radii in front and
    // 1.6 below, so it passes the eye on the snout side.
    const Vec2 a{e.x + rad * 0.4f, e.y - rad * 2.2f}, b{e.x + rad * 2.2f, e.y + rad * 1.6f};
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    vg::Stroke(cr, kScar, kDetailPx * 1.4f);
    // Three short slanted ticks cross the scar at a quarter, half and three quarters of its
    // length. They share one path and are stroked once, over the scar.
    for (int i = 1; i < 4; ++i) {
        const Vec2 p = Lerp(a, b, static_cast<float>(i) / 4.f);
        cairo_move_to(cr, p.x - 6.f, p.y + 3.f);
        cairo_line_to(cr, p.x + 6.f, p.y - 3.f);
    }
    vg::Stroke(cr, vg::Shade(kScar, -0.4f), kThinLinePx);
}

void PaintSickleClaw(cairo_t* cr, const LegJoints& leg) {
    // The claw scales with the foot. A foot 50 px long gives s = 30: the claw rises towards a
    // control point 27 px up, then hooks forward to a tip 24 px ahead of its base and 21 px above
    // it.
    const float s = leg.footLength * 0.6f;
    const Vec2 base = leg.ankle + Vec2{leg.footLength * 0.3f, leg.footHeight * 0.15f};
    PaintHorn(cr, base, base + Vec2{0.1f * s, -0.9f * s}, base + Vec2{0.8f * s, -0.7f * s},
              s * 0.2f, kBone);
}

void PaintThumbSpike(cairo_t* cr, const ArmJoints& arm) {
    // The base is pulled back from the hand towards the elbow by 0.6 of the arm's radius, so the
    // spike grows from the limb and not from its very end.
    const Vec2 base = arm.hand - (arm.hand - arm.elbow).Normalized() * (arm.radius * 0.6f);
    PaintHorn(cr, base, base + Vec2{arm.radius * 0.4f, -arm.radius * 1.4f},
              base + Vec2{arm.radius * 0.7f, -arm.radius * 2.6f}, arm.radius * 0.6f, kBone);
}
}  // namespace

// When a recipe has several of these, later ones cover earlier ones, so the ruff stays behind any
// crest or frill.
void PaintHeadBackFeatures(cairo_t* cr, const DinoRecipe& r, const DinoRig& rig) {
    if (HasFeature(r.features, Feature::NeckFrill)) PaintNeckRuff(cr, r, rig);
    if (HasFeature(r.features, Feature::TwinCrest)) PaintCrests(cr, r, rig);
    if (HasFeature(r.features, Feature::SmallFrill)) PaintFrill(cr, r, rig, false);
    if (HasFeature(r.features, Feature::BigFrill)) PaintFrill(cr, r, rig, true);
    if (HasFeature(r.features, Feature::TubeCrest)) PaintTubeCrest(cr, r, rig);
}

// The scar follows the brow ridge so that it crosses it, and the crown comes last so that horns do
// not hide it.
void PaintHeadFeatures(cairo_t* cr, const DinoRecipe& r, const DinoRig& rig) {
    if (HasFeature(r.features, Feature::ThreeHorns)) PaintThreeHorns(cr, r, rig);
    if (HasFeature(r.features, Feature::BullHorns)) PaintBullHorns(cr, r, rig);
    if (HasFeature(r.features, Feature::BrowRidges)) PaintBrowRidges(cr, r, rig);
    if (HasFeature(r.features, Feature::Scars)) PaintFaceScar(cr, r, rig);
    if (HasFeature(r.features, Feature::Crown)) PaintCrown(cr, r, rig);
}

void PaintArmBackFeatures(cairo_t* cr, const DinoRecipe& r, const ArmJoints& arm, bool far) {
    // An arm radius of zero or less means there is no arm to carry feathers.
    if (!HasFeature(r.features, Feature::Feathers) || arm.radius <= 0.f) return;
    const Color base = far ? vg::Shade(r.colours.accent, -0.25f) : r.colours.accent;
    const float length = r.arm.length * 1.1f;
    for (int i = 0; i < kWingFeathers; ++i) {
        // Feather roots are spread evenly from elbow (u = 0) to hand (u = 1).
        const float u = static_cast<float>(i) / (kWingFeathers - 1);
        const Vec2 start = Lerp(arm.elbow, arm.hand, u);
        // Raised and swept back, so the arm reads as a wing.
        const Vec2 dir = Vec2{-0.75f, -0.66f}.Rotated(35.f * u);
        const Vec2 end = start + dir * (length * (0.85f + 0.35f * u));
        SmoothShape(TubeOutline({start, Lerp(start, end, 0.5f), end}, 6.f, length * 0.13f, -0.4f))(
            cr);
        vg::FillOutlined(cr, i % 2 == 0 ? base : vg::Shade(base, 0.25f), vg::kInk,
                         kOutlinePx * 0.7f);
    }
}

// Only the near hind leg and near arm are passed on, so the far limbs get no claw or spike here.
void PaintLimbFeatures(cairo_t* cr, const DinoRecipe& r, const DinoRig& rig) {
    if (HasFeature(r.features, Feature::SickleClaw)) PaintSickleClaw(cr, rig.nearHind);
    if (HasFeature(r.features, Feature::ThumbSpikes)) PaintThumbSpike(cr, rig.nearArm);
}

}  // namespace app::dino
