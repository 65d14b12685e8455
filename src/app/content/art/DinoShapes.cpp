/*
 * Turns centre lines and point lists into cairo sub-paths and paints groups of them as one cartoon
 * piece. TubeOutline and Place produce points, the shape builders wrap points or ellipses in
 * closures that can be replayed, and PaintLayer replays the same list for outline, fill, clip and
 * rim bands. Uniting overlapping pieces depends on the winding fill rule, so point lists are
 * turned one way before they are stored.
 */
#include "app/content/art/DinoShapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/Vector.h"

namespace app::dino {

namespace vg = engine::vg;
using engine::Color;
using engine::Lerp;
using engine::Vec2;

namespace {
constexpr int kTubeSamples = 7;
constexpr float kLightTone = 0.35f;
constexpr float kDarkTone = -0.3f;
constexpr float kDarkBandAlpha = 0.85f;

// Shoelace sum; positive means clockwise on a y-down screen.
float SignedArea(const Points& p) {
    // The corners (0,0), (1,0), (1,1), (0,1) sum to 2 and give area 1, so right-then-down order is
    // positive.
    float sum = 0.f;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i];
        const Vec2 b = p[(i + 1) % p.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum * 0.5f;
}

Points Clockwise(Points p) {
    // Under the winding rule, overlapping pieces of opposite direction would cancel to zero and
    // leave a hole.
    if (SignedArea(p) < 0.f) std::reverse(p.begin(), p.end());
    return p;
}

// The piece minus itself moved by (0, dy): a band along the edges facing away from dy.
void PaintBand(cairo_t* cr, const std::vector<Shape>& shapes, float dy, Color color) {
    // The group keeps DEST_OUT from erasing what is already on the canvas; popping it also
    // restores the operator.
    cairo_push_group(cr);
    AddShapes(cr, shapes);
    vg::Fill(cr, color);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    // With dy 5 the erased copy sits 5 px lower, leaving a strip along upper edges; a negative dy
    // leaves lower edges.
    cairo_translate(cr, 0.0, dy);
    AddShapes(cr, shapes);
    vg::Fill(cr, Color::Black());
    cairo_translate(cr, 0.0, -dy);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}
}  // namespace

Vec2 Curve::At(float t) const {
    const float u = 1.f - t;
    return from * (u * u) + control * (2.f * u * t) + to * (t * t);
}

Vec2 Curve::Direction(float t) const {
    const Vec2 d = (control - from) * (2.f * (1.f - t)) + (to - control) * (2.f * t);
    const Vec2 n = d.Normalized();
    // The derivative vanishes at an end where control coincides with that endpoint, so the chord's
    // direction stands in.
    return n.LengthSquared() > 0.f ? n : (to - from).Normalized();
}

Curve Curve::Sagging(Vec2 a, Vec2 b, float sag) {
    // Sag moves the control point; at t 0.5 control weighs one half, so the curve itself drops by
    // half of sag.
    return {a, (a + b) * 0.5f + Vec2{0.f, sag}, b};
}

Vec2 Normal(Vec2 d) {
    return {d.y, -d.x};
}

Points TubeOutline(const Curve& curve, float r0, float r1, float swell) {
    Points left;
    Points right;
    for (int i = 0; i <= kTubeSamples; ++i) {
        const float t = static_cast<float>(i) / kTubeSamples;
        // With swell 1, t 0.5 eases to 0.25, so the radius has covered a quarter of its change
        // halfway along.
        const float eased = std::pow(t, 1.f + swell);
        const float r = Lerp(r0, r1, eased);
        const Vec2 p = curve.At(t);
        const Vec2 n = Normal(curve.Direction(t));
        left.push_back(p + n * r);
        right.push_back(p - n * r);
    }
    Points out;
    // The ring runs start cap, left side forward, end cap, right side backward; another order
    // would make it cross itself.
    out.push_back(curve.from - curve.Direction(0.f) * r0);
    out.insert(out.end(), left.begin(), left.end());
    out.push_back(curve.to + curve.Direction(1.f) * r1);
    out.insert(out.end(), right.rbegin(), right.rend());
    return out;
}

Points Place(const Points& local, Vec2 origin, Vec2 scale, float rotationDeg) {
    Points out;
    out.reserve(local.size());
    // Scaling comes before turning so it acts along the local axes.
    for (const Vec2 p : local) out.push_back(origin + p.Scaled(scale).Rotated(rotationDeg));
    return out;
}

Shape SmoothShape(Points points, double tension) {
    return [p = Clockwise(std::move(points)), tension](cairo_t* cr) { vg::Blob(cr, p, tension); };
}

Shape PolygonShape(Points points) {
    return [p = Clockwise(std::move(points))](cairo_t* cr) {
        if (p.empty()) return;
        cairo_new_sub_path(cr);
        for (const Vec2 v : p) cairo_line_to(cr, v.x, v.y);
        cairo_close_path(cr);
    };
}

Shape EllipseShape(Vec2 centre, float rx, float ry, float tiltDeg) {
    return [=](cairo_t* cr) {
        // Restoring drops the transform but keeps the path, because cairo transforms points as
        // they are added.
        cairo_save(cr);
        cairo_translate(cr, centre.x, centre.y);
        cairo_rotate(cr, static_cast<double>(tiltDeg * engine::kPi / 180.f));
        vg::Ellipse(cr, 0.0, 0.0, rx, ry);
        cairo_restore(cr);
    };
}

void AddShapes(cairo_t* cr, const std::vector<Shape>& shapes) {
    for (const Shape& s : shapes) s(cr);
}

void ClipTo(cairo_t* cr, const std::vector<Shape>& shapes, const Inside& inside) {
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    AddShapes(cr, shapes);
    cairo_clip(cr);
    inside(cr);
    cairo_restore(cr);
}

void PaintLayer(cairo_t* cr, const std::vector<Shape>& shapes, const LayerStyle& style,
                const Inside& inside) {
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    // Stroking every piece at twice the width and filling over it leaves the outline
    // only around the union, so joints between pieces stay seamless.
    AddShapes(cr, shapes);
    // Half of the stroke falls inside and is covered by the fill, so outline 8 strokes 16 px and
    // shows 8.
    vg::Stroke(cr, vg::kInk, style.outline * 2.f);
    AddShapes(cr, shapes);
    vg::Fill(cr, style.fill);
    ClipTo(cr, shapes, [&](cairo_t* c) {
        if (inside) inside(c);
        if (style.lightBand > 0.f)
            PaintBand(c, shapes, style.lightBand, vg::Shade(style.fill, kLightTone));
        if (style.darkBand > 0.f)
            PaintBand(c, shapes, -style.darkBand,
                      vg::Shade(style.fill, kDarkTone).WithAlpha(kDarkBandAlpha));
    });
    cairo_restore(cr);
}

}  // namespace app::dino
