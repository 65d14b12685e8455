/*
 * Draws the limbs, torso and head from the joints and curves of a DinoRig, with sizes and colours
 * from the recipe. Limb bones, body, tail and neck become Shape objects, callables that add a path
 * to a cairo context, and PaintLayer draws each group as one piece. Tones such as belly, beak and
 * dome go through the layer's inner callback, while claws, mouth and eye are painted directly. The
 * order within each painter decides what covers what.
 */
#include "app/content/art/DinoParts.h"

#include <algorithm>
#include <cmath>

#include "app/content/art/DinoHeads.h"
#include "engine/render/Vector.h"

namespace app::dino {

namespace vg = engine::vg;
using engine::Color;
using engine::Lerp;
using engine::Vec2;

namespace {
// One point every 30 degrees around the body.
constexpr int kBodyPoints = 12;
constexpr float kClawLinePx = 3.f;
constexpr float kBeakStart = 0.22f;  // local x where a beak's horn colour begins
constexpr Color kHorn = Color::Hex(0xe9d2a0);
constexpr Color kCheek = Color::Hex(0xff7f8a, 0.45f);
constexpr Color kEyeWhite = Color::Hex(0xffffff);
constexpr Color kGlowIris = Color::Hex(0xffe15a);
constexpr Color kGlowHalo = Color::Hex(0xfff3a0, 0.9f);
constexpr float kMenaceLid = 0.2f;  // below this the eyes stay round and open

// The control point sits on the midpoint, so the curve is a straight line and TubeOutline can
// serve limb bones as well as necks and tails.
Curve Straight(Vec2 a, Vec2 b) {
    return {a, (a + b) * 0.5f, b};
}

// The sole lies at ankle y plus the foot height, which is where the rig puts the ground for a foot
// with no lift. The points reach 0.38 of the foot length behind the ankle and 0.8 ahead of it.
Shape BipedFoot(const LegJoints& leg) {
    const Vec2 a = leg.ankle;
    const float l = leg.footLength, h = leg.footHeight;
    return SmoothShape({{a.x - 0.2f * l, a.y - 0.1f * h},
                        {a.x + 0.35f * l, a.y + 0.2f * h},
                        {a.x + 0.78f * l, a.y + 0.55f * h},
                        {a.x + 0.8f * l, a.y + h},
                        {a.x + 0.2f * l, a.y + h},
                        {a.x - 0.32f * l, a.y + h},
                        {a.x - 0.38f * l, a.y + 0.5f * h}},
                       0.8);
}

// The box starts 0.3 foot heights above the ankle, to overlap the shin, and is 1.3 high, so its
// bottom lands exactly one foot height below the ankle. The lambda captures by value because it
// may run after the caller's joints are gone.
Shape Stump(const LegJoints& leg) {
    const float r = leg.shinRadius * 1.15f;
    const Vec2 a = leg.ankle;
    return [=](cairo_t* cr) {
        vg::RoundedRect(cr, a.x - r, a.y - leg.footHeight * 0.3, 2.f * r + leg.footLength * 0.15,
                        leg.footHeight * 1.3, r * 0.55);
    };
}

// A triangle with its base centred on `base` and its tip `size` times dir away, so a dir longer
// than 1 stretches the claw.
void PaintClaw(cairo_t* cr, Vec2 base, Vec2 dir, float size) {
    const Vec2 n = Normal(dir);
    PolygonShape({base + n * (size * 0.5f), base + dir * size, base - n * (size * 0.5f)})(cr);
    vg::FillOutlined(cr, kBone, vg::kInk, kClawLinePx);
}

void PaintToes(cairo_t* cr, const DinoRecipe& r, const LegJoints& leg) {
    const Vec2 a = leg.ankle;
    if (r.stance == Stance::Quadruped) {
        const float nail = leg.shinRadius * 0.36f;
        const float baseY = a.y + leg.footHeight;
        for (int i = 0; i < 3; ++i) {
            // With the nail radius added below, the three centres fall at -0.14, 0.71 and 1.56
            // shin radii from the ankle.
            const float x =
                a.x - leg.shinRadius * 0.5f + static_cast<float>(i) * leg.shinRadius * 0.85f;
            vg::Ellipse(cr, x + nail, baseY - nail * 0.6, nail, nail * 0.75);
            vg::FillOutlined(cr, kBone, vg::kInk, kClawLinePx);
        }
        return;
    }
    // A biped gets a single claw near the front end of the foot shape.
    const float claw = leg.footLength * 0.2f;
    PaintClaw(cr, {a.x + 0.78f * leg.footLength, a.y + 0.72f * leg.footHeight}, {1.f, 0.25f}, claw);
}

void PaintBelly(cairo_t* cr, const DinoRecipe& r, const DinoRig& rig) {
    const BodySpec& b = r.body;
    // The offset is turned with the body, so the belly patch stays on the underside of a tilted
    // animal.
    const Vec2 c = b.centre + Vec2{0.12f * b.rx, 0.66f * b.ry}.Rotated(b.tiltDeg);
    EllipseShape(c, 0.86f * b.rx, 0.56f * b.ry, b.tiltDeg)(cr);
    // The throat carries the belly colour up to the jaw.
    const float nr = r.neck.endRadius;
    // One direction, taken halfway along the neck, shifts all three points, so the throat keeps
    // the neck's curve and only slides to its lower side.
    const Vec2 shift = -Normal(rig.neck.Direction(0.5f)) * (nr * 0.7f);
    const Curve throat{rig.neck.from + shift, rig.neck.control + shift, rig.neck.to + shift};
    SmoothShape(TubeOutline(throat, r.neck.rootRadius * 0.55f, nr * 0.6f))(cr);
    vg::Fill(cr, r.colours.belly);
}

void PaintBeak(cairo_t* cr, const DinoRecipe& r, const DinoRig& rig) {
    const bool parrot = r.head.shape == HeadShape::Parrot;
    if (!parrot && r.head.shape != HeadShape::Beak) return;
    const HeadFrame& f = rig.head;
    // The polygon reaches 0.8 in local units, well past both beak outlines, and relies on the head
    // layer's clip to trim it. Only its slanted back edge shows, running from x 0.22 towards 0.14,
    // and the stroke below follows that edge.
    PolygonShape(f.ToCanvas(
        Points{{kBeakStart, -0.8f}, {0.8f, -0.8f}, {0.8f, 0.8f}, {kBeakStart - 0.08f, 0.8f}}))(cr);
    vg::Fill(cr, parrot ? kHorn : r.colours.accent);
    cairo_move_to(cr, f.ToCanvas({kBeakStart, -0.6f}).x, f.ToCanvas({kBeakStart, -0.6f}).y);
    const Vec2 low = f.ToCanvas({kBeakStart - 0.08f, 0.6f});
    cairo_line_to(cr, low.x, low.y);
    vg::Stroke(cr, vg::kInk, kDetailPx * 0.8);
}

void PaintDomeTone(cairo_t* cr, const DinoRecipe& r, const DinoRig& rig) {
    if (!HasFeature(r.features, Feature::Dome)) return;
    const HeadGeometry& g = HeadGeometryOf(r.head.shape);
    // The same crown offset and radii shares as the dome in HeadShapes; change them together or
    // the accent colour no longer fits the dome.
    const Vec2 c = rig.head.ToCanvas(g.crown + Vec2{0.04f, 0.02f});
    vg::Ellipse(cr, c.x, c.y, 0.44 * r.head.length, 0.42 * r.head.height);
    vg::Fill(cr, r.colours.accent);
    // Bony knobs ring the dome's lower edge.
    for (int i = 0; i < 4; ++i) {
        const Vec2 k =
            rig.head.ToCanvas(g.crown + Vec2{-0.38f + 0.16f * static_cast<float>(i), 0.36f});
        vg::Ellipse(cr, k.x, k.y, 0.05 * r.head.length, 0.05 * r.head.length);
        vg::Fill(cr, vg::Shade(r.colours.accent, -0.35f));
    }
}

void PaintTeeth(cairo_t* cr, const DinoRecipe& r, const Curve& mouth) {
    if (!HasFeature(r.features, Feature::Teeth)) return;
    // Menace 0 gives 3 teeth, 0.5 gives 5 and 1 gives 7. With menace in its 0 to 1 range there are
    // at least 3, so the division by count - 1 below is sound.
    const int count = 3 + static_cast<int>(std::lround(r.menace * 4.f));
    const float size = r.head.height * (0.07f + 0.05f * r.menace);
    for (int i = 0; i < count; ++i) {
        // Spreads the teeth from 0.3 to 0.92 along the mouth, leaving the corner bare. Five teeth
        // sit at 0.3, 0.455, 0.61, 0.765 and 0.92.
        const float t = 0.3f + 0.62f * static_cast<float>(i) / static_cast<float>(count - 1);
        const Vec2 p = mouth.At(t);
        const Vec2 d = mouth.Direction(t);
        const Vec2 down = -Normal(d);
        const float s = (i % 2 == 0) ? size : size * 0.75f;
        PolygonShape({p - d * (s * 0.55f), p + d * (s * 0.55f), p + down * (s * 1.3f)})(cr);
        vg::FillOutlined(cr, kEyeWhite, vg::kInk, kClawLinePx);
    }
}

void PaintMouth(cairo_t* cr, const DinoRecipe& r, const DinoRig& rig) {
    const HeadGeometry& g = HeadGeometryOf(r.head.shape);
    const HeadFrame& f = rig.head;
    const Curve mouth{f.ToCanvas(g.mouth.from), f.ToCanvas(g.mouth.control),
                      f.ToCanvas(g.mouth.to)};
    // Teeth come first so that the mouth line covers their roots.
    PaintTeeth(cr, r, mouth);
    cairo_move_to(cr, mouth.from.x, mouth.from.y);
    // Cairo draws cubics, so the one control point is used for both handles.
    cairo_curve_to(cr, mouth.control.x, mouth.control.y, mouth.control.x, mouth.control.y,
                   mouth.to.x, mouth.to.y);
    vg::Stroke(cr, vg::kInk, kDetailPx);
    const Vec2 n = f.ToCanvas(g.nostril);
    vg::Ellipse(cr, n.x, n.y, r.head.height * 0.05, r.head.height * 0.035);
    vg::Fill(cr, vg::kInk);
}

void PaintLid(cairo_t* cr, const DinoRecipe& r, Vec2 e, float rad) {
    if (r.menace < kMenaceLid) return;
    const float slope = 0.25f + 0.5f * r.menace;  // drops towards the snout: a frown
    const float cover = HasFeature(r.features, Feature::GlowEyes) ? 0.35f : 0.75f;
    // Height of the lid's edge above the pupil side, measured from the top of the eye. At menace 1
    // it sits 0.25 rad above the eye centre, or 0.65 rad for glowing eyes, which stay more open.
    const float mid = e.y - rad + rad * cover * r.menace;
    const Vec2 back{e.x - rad * 1.4f, mid - slope * rad * 1.4f};
    const Vec2 front{e.x + rad * 1.4f, mid + slope * rad * 1.4f};
    cairo_save(cr);
    // This ellipse matches the eyeball in PaintEye, so the lid colour cannot spill onto the face.
    vg::Ellipse(cr, e.x, e.y, rad * 0.9, rad);
    cairo_clip(cr);
    // The top edge at 2 rad must stay above the lid line. The highest back end comes from a
    // glowing eye at menace 1: 0.65 + 0.75 * 1.4 = 1.7 rad above the centre.
    PolygonShape({back, front, {front.x, e.y - rad * 2.f}, {back.x, e.y - rad * 2.f}})(cr);
    vg::Fill(cr, vg::Shade(r.colours.body, -0.1f));
    cairo_restore(cr);
    // The brow is stroked after the clip is lifted so it can run past the eye. Its start moves 0.2
    // rad inwards along the same slope.
    cairo_move_to(cr, back.x + rad * 0.2f, back.y + slope * rad * 0.2f);
    cairo_line_to(cr, front.x, front.y);
    vg::Stroke(cr, vg::kInk, kDetailPx * 1.3);
}

void PaintEye(cairo_t* cr, const DinoRecipe& r, Vec2 e, float rad) {
    const bool glow = HasFeature(r.features, Feature::GlowEyes);
    if (glow) {
        cairo_pattern_t* halo =
            cairo_pattern_create_radial(e.x, e.y, rad * 0.8, e.x, e.y, rad * 2.1);
        cairo_pattern_add_color_stop_rgba(halo, 0.0, kGlowHalo.r, kGlowHalo.g, kGlowHalo.b,
                                          kGlowHalo.a);
        cairo_pattern_add_color_stop_rgba(halo, 1.0, kGlowHalo.r, kGlowHalo.g, kGlowHalo.b, 0.0);
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_ADD);  // light, not paint: brightens the head
        cairo_set_source(cr, halo);
        // The context holds its own reference to the source, so ours can be dropped before the
        // fill.
        cairo_pattern_destroy(halo);
        vg::Ellipse(cr, e.x, e.y, rad * 2.1, rad * 2.1);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    vg::Ellipse(cr, e.x, e.y, rad * 0.9, rad);
    vg::FillOutlined(cr, glow ? kGlowIris : kEyeWhite, vg::kInk, kDetailPx);
    // Fiercer animals get smaller pupils: 0.62 rad at menace 0, 0.4 at menace 1. Even the widest,
    // shifted 0.22 forward, ends at 0.84 rad, inside the eye's half width of 0.9.
    const float pupil = rad * (0.62f - 0.22f * r.menace);
    const Vec2 p = e + Vec2{rad * 0.22f, rad * 0.08f};
    if (glow)
        vg::Ellipse(cr, p.x, p.y, pupil * 0.32, pupil * 1.1);
    else
        vg::Ellipse(cr, p.x, p.y, pupil, pupil * 1.05);
    vg::Fill(cr, vg::kInk);
    const Vec2 shine = p + Vec2{-pupil * 0.35f, -pupil * 0.4f};
    vg::Ellipse(cr, shine.x, shine.y, pupil * 0.34, pupil * 0.34);
    vg::Fill(cr, kEyeWhite);
    // The lid follows the pupil and shine because it has to cover them.
    PaintLid(cr, r, e, rad);
    if (HasFeature(r.features, Feature::Cheeks)) {
        vg::Ellipse(cr, e.x + rad * 0.5f, e.y + rad * 1.45f, rad * 0.6, rad * 0.36);
        vg::Fill(cr, kCheek);
    }
}
}  // namespace

void PaintLeg(cairo_t* cr, const DinoRecipe& r, const LegJoints& leg, Color fill) {
    // Thigh, shin and foot share one layer. Bipeds get a modelled foot, quadrupeds a rounded
    // stump, and the toes are added last so they lie on top.
    const bool biped = r.stance == Stance::Biped;
    std::vector<Shape> shapes{SmoothShape(TubeOutline(Straight(leg.hip, leg.knee), leg.thighRadius,
                                                      leg.shinRadius * 1.1f, biped ? 0.8f : 0.f)),
                              SmoothShape(TubeOutline(Straight(leg.knee, leg.ankle), leg.shinRadius,
                                                      leg.shinRadius * 0.85f)),
                              biped ? BipedFoot(leg) : Stump(leg)};
    PaintLayer(cr, shapes, {fill, kOutlinePx, 4.f, 8.f});
    PaintToes(cr, r, leg);
}

void PaintArm(cairo_t* cr, const ArmJoints& arm, Color fill) {
    // A recipe without arms leaves the radius at 0, and nothing is drawn, not even the claw.
    if (arm.radius <= 0.f) return;
    const Vec2 fore = (arm.hand - arm.elbow).Normalized();
    // Painted before the arm so the hand covers the claw's base.
    PaintClaw(cr, arm.hand + fore * (arm.radius * 0.2f), fore.Rotated(30.f), arm.radius * 1.5f);
    std::vector<Shape> shapes{
        SmoothShape(TubeOutline(Straight(arm.shoulder, arm.elbow), arm.radius * 1.2f, arm.radius)),
        SmoothShape(TubeOutline(Straight(arm.elbow, arm.hand), arm.radius, arm.radius * 0.85f))};
    PaintLayer(cr, shapes, {fill, kOutlinePx * 0.8f, 0.f, 4.f});
}

std::vector<Shape> TorsoShapes(const DinoRecipe& r, const DinoRig& rig) {
    Points body;
    for (int i = 0; i < kBodyPoints; ++i)
        body.push_back(DinoRig::BodyPoint(r.body, 360.f * static_cast<float>(i) / kBodyPoints));
    // The tail tapers between the same two radii that DinoRig::TailRadius uses.
    return {SmoothShape(TubeOutline(rig.tail, r.tail.rootRadius, kTailTipRadius, 0.f)),
            SmoothShape(std::move(body)),
            SmoothShape(TubeOutline(rig.neck, r.neck.rootRadius, r.neck.endRadius))};
}

void PaintTorso(cairo_t* cr, const DinoRecipe& r, const DinoRig& rig, const Inside& markings) {
    PaintLayer(cr, TorsoShapes(r, rig), {r.colours.body}, [&](cairo_t* c) {
        PaintBelly(c, r, rig);
        // Markings go over the belly colour, and an empty callback is skipped.
        if (markings) markings(c);
    });
}

std::vector<Shape> HeadShapes(const DinoRecipe& r, const DinoRig& rig) {
    const HeadGeometry& g = HeadGeometryOf(r.head.shape);
    std::vector<Shape> shapes{SmoothShape(rig.head.ToCanvas(g.outline))};
    if (HasFeature(r.features, Feature::Dome)) {
        const Vec2 c = rig.head.ToCanvas(g.crown + Vec2{0.04f, 0.02f});
        shapes.push_back(
            EllipseShape(c, 0.44f * r.head.length, 0.42f * r.head.height, r.head.tiltDeg));
    }
    return shapes;
}

void PaintHead(cairo_t* cr, const DinoRecipe& r, const DinoRig& rig) {
    const auto shapes = HeadShapes(r, rig);
    PaintLayer(cr, shapes, {r.colours.body, kOutlinePx, 5.f, 9.f}, [&](cairo_t* c) {
        // The jaw tone is centred near the chin and spans local y 0.24 to 0.64; the clip cuts off
        // what falls below the outline.
        const Vec2 jaw = rig.head.ToCanvas({0.0f, 0.44f});
        vg::Ellipse(c, jaw.x, jaw.y, 0.5 * r.head.length, 0.2 * r.head.height);
        vg::Fill(c, r.colours.belly);
        PaintBeak(c, r, rig);
        PaintDomeTone(c, r, rig);
    });
    // Mouth and eye are painted outside the layer's callback, so teeth, brow and halo may cross
    // the head outline.
    PaintMouth(cr, r, rig);
    PaintEye(cr, r, EyeCentre(r, rig), EyeRadius(r));
}

Vec2 EyeCentre(const DinoRecipe& r, const DinoRig& rig) {
    return rig.head.ToCanvas(HeadGeometryOf(r.head.shape).eye);
}

float EyeRadius(const DinoRecipe& r) {
    // A share of 0.2 on a head 60 px high gives a 12 px radius.
    return r.head.eyeSize * r.head.height;
}

}  // namespace app::dino
