#pragma once
// Geometry shared by the dinosaur part painters: curved centre lines, tapered tubes,
// smooth closed outlines, and the cartoon layer fill (bold outline, flat colour, one
// lighter and one darker rim tone).
#include <cairo.h>

#include <functional>
#include <vector>

#include "engine/Math.h"

namespace app::dino {

using Points = std::vector<engine::Vec2>;
/// Adds one closed, clockwise sub-path to the current path.
using Shape = std::function<void(cairo_t*)>;
/// Extra painting done inside a layer's clip (bellies, stripes, markings).
using Inside = std::function<void(cairo_t*)>;

/// Bold outline width seen outside every piece, px of the 320 px canvas.
inline constexpr float kOutlinePx = 8.f;
/// Width of the ink lines drawn inside a piece (mouths, creases).
inline constexpr float kDetailPx = 5.f;

/// A quadratic centre line from `from` to `to`, pulled towards `control`.
struct Curve {
    engine::Vec2 from;
    engine::Vec2 control;
    engine::Vec2 to;
    [[nodiscard]] engine::Vec2 At(float t) const;
    /// Unit direction of travel at t.
    [[nodiscard]] engine::Vec2 Direction(float t) const;
    /// A curve from a to b whose middle sags `sag` px down (negative arches it up).
    [[nodiscard]] static Curve Sagging(engine::Vec2 a, engine::Vec2 b, float sag);
};

/// Left-hand normal of a unit direction (points up for a direction to the right).
[[nodiscard]] engine::Vec2 Normal(engine::Vec2 direction);

/// Outline points of a tube along `curve`, radius r0 at the start to r1 at the end,
/// ends rounded; the radius eases with `swell` > 0 keeping the start thick for longer.
[[nodiscard]] Points TubeOutline(const Curve& curve, float r0, float r1, float swell = 0.f);
/// Local points scaled per axis, turned by rotationDeg, then moved to origin.
[[nodiscard]] Points Place(const Points& local, engine::Vec2 origin, engine::Vec2 scale,
                           float rotationDeg);
/// A smooth closed shape through the points (reordered clockwise so pieces unite).
[[nodiscard]] Shape SmoothShape(Points points, double tension = 1.0);
/// A closed shape of straight edges (spikes, teeth), clockwise.
[[nodiscard]] Shape PolygonShape(Points points);
[[nodiscard]] Shape EllipseShape(engine::Vec2 centre, float rx, float ry, float tiltDeg = 0.f);

void AddShapes(cairo_t* cr, const std::vector<Shape>& shapes);

struct LayerStyle {
    engine::Color fill;
    float outline = kOutlinePx;
    float lightBand = 5.f;  // px of lighter tone along upper edges, 0 for none
    float darkBand = 12.f;  // px of darker tone along lower edges, 0 for none
};

/// Paints the shapes as one united piece: a bold ink outline around the union, the flat
/// fill, `inside` clipped to the piece, then the light and dark rim tones.
void PaintLayer(cairo_t* cr, const std::vector<Shape>& shapes, const LayerStyle& style,
                const Inside& inside = {});
/// Runs `inside` clipped to the union of the shapes.
void ClipTo(cairo_t* cr, const std::vector<Shape>& shapes, const Inside& inside);

}  // namespace app::dino
