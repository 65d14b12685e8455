#pragma once
// A small cairo toolkit for the game's chunky cartoon look: paths for common shapes,
// gradients, bold outlines, soft shadows and tone helpers. Sizes are in the painter's
// user units (pixels for an Art painter); angles in degrees, clockwise on screen.
#include <cairo.h>

#include <functional>
#include <vector>

#include "engine/Math.h"

namespace engine::vg {

/// The warm near-black used for every outline.
inline constexpr Color kInk = Color::Hex(0x2b1d1a);

void SetColor(cairo_t* cr, Color color);
/// A lighter (amount > 0) or darker (amount < 0) tone of the same hue; amount in -1..1.
/// Darker tones gain a little saturation so shadows stay rich instead of muddy.
[[nodiscard]] Color Shade(Color color, float amount);

// --- paths (each starts a new sub-path and closes it) ---
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void Pill(cairo_t* cr, double x, double y, double w, double h);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
/// A smooth closed curve through the points (Catmull-Rom turned into beziers);
/// tension 1 is the classic curve, lower is tighter.
void Blob(cairo_t* cr, const std::vector<Vec2>& points, double tension = 1.0);
/// A star with `points` tips; the first tip points at rotationDeg (-90 = straight up).
void Star(cairo_t* cr, double cx, double cy, double outerRadius, double innerRadius, int points = 5,
          double rotationDeg = -90.0);

// --- paint sources ---
void VerticalGradient(cairo_t* cr, double y0, double y1, Color top, Color bottom);
void RadialGradient(cairo_t* cr, double cx, double cy, double radius, Color inner, Color outer);

// --- filling the current path (each consumes the path) ---
void Fill(cairo_t* cr, Color color);
/// Fills, then strokes a bold outline (round joins) centred on the edge.
void FillOutlined(cairo_t* cr, Color fill, Color outline, double outlineWidth);
/// Fills with a vertical gradient between y0 and y1, then strokes the outline.
void FillGradientOutlined(cairo_t* cr, double y0, double y1, Color top, Color bottom, Color outline,
                          double outlineWidth);
void Stroke(cairo_t* cr, Color color, double width);

/// A soft shadow of the shape that `path` builds, offset by (dx, dy) and blurred by about
/// blurRadius; drawn at once, so call it before painting the shape itself.
void DropShadow(cairo_t* cr, const std::function<void(cairo_t*)>& path, double dx, double dy,
                double blurRadius, Color color);

}  // namespace engine::vg
