// Features of the back, the flanks and the tail.
#include <cmath>
#include <vector>

#include "app/content/art/DinoFeatures.h"
#include "app/content/art/DinoParts.h"
#include "engine/render/Vector.h"

namespace app::dino {

namespace vg = engine::vg;
using engine::Color;
using engine::Lerp;
using engine::Vec2;

namespace {
constexpr float kThinLinePx = 3.f;
// Passed to Shade, where negative amounts darken and positive ones lighten.
constexpr float kFarRowDarken = -0.25f;
constexpr int kPlates = 6;
constexpr int kTailPlates = 3;
constexpr int kSpines = 9;
constexpr int kDorsalSpikes = 7;
constexpr int kStripes = 6;
constexpr int kTailStripes = 4;
constexpr Color kScar = Color::Hex(0xf3c7bf);

// Of the two perpendiculars to a direction, returns the one pointing up the screen. Canvas y grows
// downwards, so that is the one whose y is not positive.
Vec2 UpNormal(Vec2 dir) {
    const Vec2 n = Normal(dir);
    return n.y <= 0.f ? n : -n;
}

// Outward direction of the body outline at angle deg, tipped towards straight up.
Vec2 BackDirection(const BodySpec& b, float deg, float upBias) {
    // The direction runs from the body's centre through the outline point, which on an ellipse is
    // close to its true normal but not equal to it.
    const Vec2 out = (DinoRig::BodyPoint(b, deg) - b.centre).Normalized();
    // An upBias of 0 keeps the outward direction and 1 gives straight up. Mixing two unit vectors
    // shortens them, hence the second normalization; callers multiply the result by a length in
    // pixels.
    return (out * (1.f - upBias) + Vec2{0.f, -1.f} * upBias).Normalized();
}

// Builds a leaf-like plate from five smoothed points. It is widest halfway up: a size of 50 gives
// a base 42 px wide, 46.2 px at a height of 25, and a point at 50. The height is right only if dir
// has unit length.
void PaintPlate(cairo_t* cr, Vec2 base, Vec2 dir, float size, Color fill) {
    const Vec2 side = Normal(dir) * (size * 0.42f);
    SmoothShape({base + side, base + side * 1.1f + dir * (size * 0.5f), base + dir * size,
                 base - side * 1.1f + dir * (size * 0.5f), base - side},
                0.7)(cr);
    vg::FillOutlined(cr, fill, vg::kInk, kOutlinePx * 0.8f);
}

// Here width is the full base width, halved for each side, and dir must be a unit vector for
// length to hold.
void PaintSpike(cairo_t* cr, Vec2 base, Vec2 dir, float length, float width, Color fill) {
    const Vec2 side = Normal(dir) * (width * 0.5f);
    PolygonShape({base + side, base + dir * length, base - side})(cr);
    vg::FillOutlined(cr, fill, vg::kInk, kOutlinePx * 0.7f);
}

// Spots along the upper edge of the tail: base on the surface and the way out.
struct TailAnchor {
    Vec2 base;
    Vec2 up;
    Vec2 along;
};
// Moves from the tail's centre line out to its surface, less the inset. A positive inset sinks the
// base below the surface, so a spike or plate painted behind the torso shows no gap at its foot; a
// negative one starts outside the surface, as the stripes need.
TailAnchor TailTop(const DinoRecipe& r, const DinoRig& rig, float t, float inset) {
    const Vec2 along = rig.tail.Direction(t);
    const Vec2 up = UpNormal(along);
    return {rig.tail.At(t) + up * (DinoRig::TailRadius(r, t) - inset), up, along};
}

void PaintPlateRow(cairo_t* cr, const DinoRecipe& r, const DinoRig& rig, Vec2 shift, Color fill) {
    const float size = r.body.ry * 0.62f;
    // Tail plates run from t = 0.42 back to 0.16, towards the root, so each overlaps the one
    // nearer the tip. They grow on the way, from about 0.77 to 0.91 of size.
    for (int i = 0; i < kTailPlates; ++i) {
        const float t = 0.42f - 0.13f * static_cast<float>(i);
        const TailAnchor a = TailTop(r, rig, t, 4.f);
        PaintPlate(cr, a.base + shift, (a.up + a.along * 0.25f).Normalized(),
                   size * (0.45f + 0.55f * (1.f - t)), fill);
    }
    // Six plates stand 24 degrees apart from -160 to -40. The sine makes the row swell in the
    // middle: the end plates get 0.75 of size, the two middle ones about 1.08.
    for (int i = 0; i < kPlates; ++i) {
        const float u = static_cast<float>(i) / (kPlates - 1);
        const float deg = -160.f + 120.f * u;
        const Vec2 base = DinoRig::BodyPoint(r.body, deg, 8.f) + shift;
        PaintPlate(cr, base, BackDirection(r.body, deg, 0.55f),
                   size * (0.75f + 0.35f * std::sin(engine::kPi * u)), fill);
    }
}

// The far row goes first, darker and shifted 12 px left and 2 px down, so the near row covers part
// of it and the two read as a pair.
void PaintPlates(cairo_t* cr, const DinoRecipe& r, const DinoRig& rig) {
    PaintPlateRow(cr, r, rig, {-12.f, 2.f}, vg::Shade(r.colours.accent, kFarRowDarken));
    PaintPlateRow(cr, r, rig, {0.f, 0.f}, r.colours.accent);
}

void PaintTailSpikes(cairo_t* cr, const DinoRecipe& r, const DinoRig& rig) {
    const float length = r.body.ry * 0.75f;
    // Two pairs of spikes sit at t = 0.78 and 0.92. In each pair the darker one is painted first
    // and leans about 48 degrees from the upward normal along the tail; the lighter one leans
    // about 19 degrees and lies on top.
    for (int i = 0; i < 2; ++i) {
        const float t = 0.78f + 0.14f * static_cast<float>(i);
        const TailAnchor a = TailTop(r, rig, t, 2.f);
        PaintSpike(cr, a.base, (a.up + a.along * 1.1f).Normalized(), length, length * 0.36f,
                   vg::Shade(kBone, -0.15f));
        PaintSpike(cr, a.base, (a.up + a.along * 0.35f).Normalized(), length, length * 0.36f,
                   kBone);
    }
}

void PaintSail(cairo_t* cr, const DinoRecipe& r) {
    const float height = r.body.ry * 1.55f;
    Points top;
    Points base;
    std::vector<std::pair<Vec2, Vec2>> spines;
    // Top points are appended while base points are inserted at the front, so the base list ends
    // up reversed. Joined below, they run out along the top edge and back along the base as one
    // loop that does not cross itself.
    for (int i = 0; i < kSpines; ++i) {
        const float u = static_cast<float>(i) / (kSpines - 1);
        const float deg = -175.f + 150.f * u;
        const Vec2 b = DinoRig::BodyPoint(r.body, deg, 14.f);
        // The sine's range is off centre, so the sail is higher at its first end. The factor
        // starts near 0.65, peaks at 1 just before the middle (u = 0.47) and falls to about 0.55.
        const float h = height * (0.35f + 0.65f * std::sin(engine::kPi * (0.15f + 0.75f * u)));
        const Vec2 t = b + BackDirection(r.body, deg, 0.8f) * h;
        top.push_back(t);
        base.insert(base.begin(), b);
        spines.emplace_back(b, t);
    }
    Points outline = top;
    outline.insert(outline.end(), base.begin(), base.end());
    SmoothShape(outline, 0.6)(cr);
    vg::FillOutlined(cr, r.colours.accent, vg::kInk, kOutlinePx);
    // The spines stop at 88% of the way, short of the sail's outlined edge. They gather in one
    // path and are stroked together after the loop.
    for (const auto& [b, t] : spines) {
        cairo_move_to(cr, b.x, b.y);
        cairo_line_to(cr, Lerp(b, t, 0.88f).x, Lerp(b, t, 0.88f).y);
    }
    vg::Stroke(cr, vg::Shade(r.colours.accent, -0.3f), kDetailPx);
}

void PaintDorsalSpikes(cairo_t* cr, const DinoRecipe& r, const DinoRig& rig) {
    const float size = r.body.ry * 0.4f;
    // Tail spikes at t = 0.2, 0.37, 0.54 and 0.71 shrink towards the tip, from 0.9 to 0.45 of size
    // in length, while their base width stays the same.
    for (int i = 0; i < 4; ++i) {
        const TailAnchor a = TailTop(r, rig, 0.2f + 0.17f * static_cast<float>(i), 3.f);
        PaintSpike(cr, a.base, (a.up + a.along * 0.5f).Normalized(),
                   size * (0.9f - 0.15f * static_cast<float>(i)), size * 0.7f, r.colours.accent);
    }
    for (int i = 0; i < kDorsalSpikes; ++i) {
        const float deg = -165.f + 125.f * static_cast<float>(i) / (kDorsalSpikes - 1);
        PaintSpike(cr, DinoRig::BodyPoint(r.body, deg, 6.f), BackDirection(r.body, deg, 0.4f), size,
                   size * 0.7f, r.colours.accent);
    }
}

void PaintArmourSpikes(cairo_t* cr, const DinoRecipe& r, const DinoRig& rig) {
    const float size = r.body.ry * 0.32f;
    // Seven spikes spread from -170 to -10 degrees. The low upBias of 0.1 leaves them pointing
    // almost straight outwards, unlike the more upright plates and sail.
    for (int i = 0; i < 7; ++i) {
        const float deg = -170.f + 160.f * static_cast<float>(i) / 6.f;
        PaintSpike(cr, DinoRig::BodyPoint(r.body, deg, 5.f), BackDirection(r.body, deg, 0.1f), size,
                   size * 0.9f, kBone);
    }
    for (int i = 0; i < 3; ++i) {
        const TailAnchor a = TailTop(r, rig, 0.2f + 0.2f * static_cast<float>(i), 2.f);
        PaintSpike(cr, a.base, (a.up + a.along * 0.4f).Normalized(), size * 0.8f, size * 0.8f,
                   kBone);
        // The lower spike reuses the upper anchor. That anchor lies one radius less 2 px above the
        // centre line, so going down 1.6 radii ends 0.6 radii plus 2 px below it, still inside the
        // tail, with the point facing down.
        PaintSpike(
            cr,
            a.base - a.up * (DinoRig::TailRadius(r, 0.2f + 0.2f * static_cast<float>(i)) * 1.6f),
            (-a.up + a.along * 0.4f).Normalized(), size * 0.6f, size * 0.7f, kBone);
    }
}

void PaintTailFeathers(cairo_t* cr, const DinoRecipe& r, const DinoRig& rig) {
    const Vec2 tip = rig.tail.At(1.f);
    const Vec2 along = rig.tail.Direction(1.f);
    const float length = r.tail.rootRadius * 2.4f;
    // Five feathers fan out from -40 to 40 degrees around the tail's end direction. Their shared
    // root is 0.55 of a length back from the tip, so the middle feather sticks out by 0.45 of its
    // length.
    for (int i = 0; i < 5; ++i) {
        const float deg = -40.f + 20.f * static_cast<float>(i);
        const Vec2 dir = along.Rotated(deg);
        const Vec2 start = tip - along * (length * 0.55f);
        const Vec2 end = start + dir * length;
        SmoothShape(TubeOutline({start, Lerp(start, end, 0.5f), end}, 5.f, length * 0.16f, -0.4f))(
            cr);
        vg::FillOutlined(cr, i % 2 == 0 ? r.colours.accent : vg::Shade(r.colours.accent, 0.25f),
                         vg::kInk, kOutlinePx * 0.75f);
    }
}

void PaintStripes(cairo_t* cr, const DinoRecipe& r, const DinoRig& rig, Color colour, float reach) {
    // Each stripe is a wedge with its broad end at the outline and its point towards the body's
    // centre; reach gives its depth as a fraction of the body's vertical radius.
    for (int i = 0; i < kStripes; ++i) {
        const float deg = -150.f + 110.f * static_cast<float>(i) / (kStripes - 1);
        const Vec2 edge = DinoRig::BodyPoint(r.body, deg, -10.f);
        const Vec2 in = (r.body.centre - edge).Normalized();
        const Vec2 side = Normal(in) * (r.body.rx * 0.11f);
        PolygonShape({edge + side, edge + in * (r.body.ry * reach), edge - side})(cr);
        vg::Fill(cr, colour);
    }
    // The broad end starts 8 px outside the tail so that the torso clip, not the stripe, forms the
    // edge. With a tail radius of 20 and a reach of 0.7 the wedge begins 28 px above the centre
    // line and goes down 28 px, ending exactly on it.
    for (int i = 0; i < kTailStripes; ++i) {
        const float t = 0.2f + 0.18f * static_cast<float>(i);
        const TailAnchor a = TailTop(r, rig, t, -8.f);
        const float w = DinoRig::TailRadius(r, t) * 0.45f;
        PolygonShape({a.base + a.along * w,
                      a.base - a.up * (DinoRig::TailRadius(r, t) * 2.f * reach),
                      a.base - a.along * w})(cr);
        vg::Fill(cr, colour);
    }
}

// Rings around the tail and neck, across their centre lines.
void PaintBands(cairo_t* cr, const DinoRecipe& r, const DinoRig& rig) {
    // A band is a four-sided strip across the curve. It overshoots the radius by the outline width
    // on both sides and relies on the clip to trim it; its width is 0.44 of the radius.
    auto ring = [&](const Curve& c, float t, float radius) {
        const Vec2 p = c.At(t), along = c.Direction(t), n = Normal(along) * (radius + kOutlinePx);
        const Vec2 w = along * (radius * 0.22f);
        PolygonShape({p + n - w, p + n + w, p - n + w, p - n - w})(cr);
        vg::Fill(cr, r.colours.pattern);
    };
    for (int i = 0; i < 4; ++i) {
        const float t = 0.28f + 0.18f * static_cast<float>(i);
        ring(rig.tail, t, DinoRig::TailRadius(r, t));
    }
    for (int i = 0; i < 2; ++i) {
        const float t = 0.35f + 0.3f * static_cast<float>(i);
        ring(rig.neck, t, Lerp(r.neck.rootRadius, r.neck.endRadius, t));
    }
}

void PaintSpots(cairo_t* cr, const DinoRecipe& r) {
    // Angles and insets are paired by index and the loop counts only the angles, so the two arrays
    // must keep equal length. The last two entries have much larger insets and form a second row.
    constexpr float kDegs[] = {-150.f, -120.f, -95.f, -70.f, -45.f, -130.f, -80.f};
    constexpr float kInsets[] = {0.25f, 0.18f, 0.3f, 0.2f, 0.28f, 0.55f, 0.58f};
    for (std::size_t i = 0; i < std::size(kDegs); ++i) {
        const Vec2 p = DinoRig::BodyPoint(r.body, kDegs[i], r.body.ry * kInsets[i]);
        const float s = r.body.ry * (i % 2 == 0 ? 0.13f : 0.09f);
        vg::Ellipse(cr, p.x, p.y, s * 1.3f, s);
        vg::Fill(cr, r.colours.pattern);
    }
}

void PaintStuds(cairo_t* cr, const DinoRecipe& r) {
    // Rows hold 7, 6 and 5 studs, set deeper and drawn smaller each time. The middle row is
    // shifted by half a step so its studs fall between those of the first: it starts at about -148
    // degrees instead of -160.
    for (int row = 0; row < 3; ++row) {
        const float inset = r.body.ry * (0.12f + 0.26f * static_cast<float>(row));
        const int count = 7 - row;
        for (int i = 0; i < count; ++i) {
            const float deg =
                -160.f + 140.f * (static_cast<float>(i) + 0.5f * static_cast<float>(row % 2)) /
                             static_cast<float>(count);
            const Vec2 p = DinoRig::BodyPoint(r.body, deg, inset);
            const float s = r.body.ry * (0.14f - 0.02f * static_cast<float>(row));
            vg::Ellipse(cr, p.x, p.y, s * 1.25f, s);
            vg::FillOutlined(cr, r.colours.accent, vg::kInk, kThinLinePx);
        }
    }
}

void PaintBodyScars(cairo_t* cr, const DinoRecipe& r) {
    const Vec2 c = r.body.centre + Vec2{r.body.rx * 0.05f, -r.body.ry * 0.2f};
    // Three parallel slashes lie 16 px apart. The first runs from 0.25 rx left of the body's
    // centre to 0.05 rx right of it, all in the upper half.
    for (int i = 0; i < 3; ++i) {
        const Vec2 a =
            c + Vec2{-r.body.rx * 0.3f + 16.f * static_cast<float>(i), -r.body.ry * 0.3f};
        const Vec2 b = a + Vec2{r.body.rx * 0.3f, r.body.ry * 0.45f};
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        vg::Stroke(cr, kScar, kDetailPx * 1.4f);
    }
}
}  // namespace

// Features are independent, so a recipe may combine several. The order matters then: a later call
// covers an earlier one, which puts tail feathers at the very back.
void PaintBackFeatures(cairo_t* cr, const DinoRecipe& r, const DinoRig& rig) {
    if (HasFeature(r.features, Feature::Feathers)) PaintTailFeathers(cr, r, rig);
    if (HasFeature(r.features, Feature::Sail)) PaintSail(cr, r);
    if (HasFeature(r.features, Feature::BackPlates)) PaintPlates(cr, r, rig);
    if (HasFeature(r.features, Feature::TailSpikes)) PaintTailSpikes(cr, r, rig);
    if (HasFeature(r.features, Feature::DorsalSpikes)) PaintDorsalSpikes(cr, r, rig);
    if (HasFeature(r.features, Feature::Armour)) PaintArmourSpikes(cr, r, rig);
}

// The caller must have clipped to the torso, since stripes and bands run past the outline. Scars
// come last so that no pattern or stud hides them.
void PaintTorsoMarkings(cairo_t* cr, const DinoRecipe& r, const DinoRig& rig) {
    if (HasFeature(r.features, Feature::Stripes)) PaintStripes(cr, r, rig, r.colours.pattern, 0.7f);
    if (HasFeature(r.features, Feature::Bands)) PaintBands(cr, r, rig);
    if (HasFeature(r.features, Feature::Spots)) PaintSpots(cr, r);
    if (HasFeature(r.features, Feature::Armour)) PaintStuds(cr, r);
    if (HasFeature(r.features, Feature::Scars)) PaintBodyScars(cr, r);
}

void PaintTailTip(cairo_t* cr, const DinoRecipe& r, const DinoRig& rig) {
    if (!HasFeature(r.features, Feature::ClubTail)) return;
    const Vec2 along = rig.tail.Direction(1.f);
    // The club's centre sits 6 px back from the tail's end so the two overlap. Its two lobes are
    // offset to either side by 0.35 of s, less than their 0.7 half-height, so they merge into one
    // lump.
    const Vec2 c = rig.tail.At(1.f) - along * 6.f;
    const float s = r.tail.rootRadius * 0.75f;
    std::vector<Shape> club{EllipseShape(c + Normal(along) * (s * 0.35f), s, s * 0.7f),
                            EllipseShape(c - Normal(along) * (s * 0.35f), s, s * 0.7f)};
    PaintLayer(cr, club, {r.colours.accent, kOutlinePx, 4.f, 8.f});
}

}  // namespace app::dino
