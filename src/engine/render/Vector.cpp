/*
 * Builds shapes, paint sources and soft shadows on a cairo context. The path helpers add closed
 * sub-paths to the current path, SetColor and the gradients replace the current source, and the
 * fill and stroke functions paint the path and use it up. Shade works apart from the context,
 * changing a colour's lightness and saturation by way of HSL. DropShadow chains the private
 * helpers: it measures the shape in device pixels, fills it into an alpha mask, blurs that and
 * paints a colour through it.
 */
#include "engine/render/Vector.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SdlPtr.h"

namespace engine::vg {

namespace {
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr double kCatmullRomDivisor = 6.0;
constexpr int kBlurPasses = 3;              // three box passes approximate a gaussian
constexpr double kBlurMarginFactor = 2.0;   // shadow margin in blur radii
constexpr double kBlurDownscaleFrom = 8.0;  // px of blur from which the mask is halved
constexpr float kLightDesaturate = 0.2f;
constexpr float kDarkSaturate = 0.35f;

struct Hsl {
    float h = 0.f, s = 0.f, l = 0.f;
};

// Hue is a fraction of a full turn, 0 to 1. For (1, 0, 0.5) red is highest and green is below
// blue, so the hue is (-0.5 + 6) / 6, about 0.917; without the 6 it would be negative.
Hsl ToHsl(Color c) {
    const float hi = std::max({c.r, c.g, c.b});
    const float lo = std::min({c.r, c.g, c.b});
    Hsl out{0.f, 0.f, (hi + lo) * 0.5f};
    const float d = hi - lo;
    // Greys have no hue, and leaving here avoids dividing by a spread near zero.
    if (d <= 1e-6f) return out;
    out.s = out.l > 0.5f ? d / (2.f - hi - lo) : d / (hi + lo);
    if (hi == c.r)
        out.h = (c.g - c.b) / d + (c.g < c.b ? 6.f : 0.f);
    else if (hi == c.g)
        out.h = (c.b - c.r) / d + 2.f;
    else
        out.h = (c.r - c.g) / d + 4.f;
    out.h /= 6.f;
    return out;
}

// Gives one channel between the low value p and the high value q. One wrap each way is enough, as
// FromHsl shifts a hue in 0..1 by at most a third.
float HueChannel(float p, float q, float t) {
    if (t < 0.f) t += 1.f;
    if (t > 1.f) t -= 1.f;
    if (t < 1.f / 6.f) return p + (q - p) * 6.f * t;
    if (t < 0.5f) return q;
    if (t < 2.f / 3.f) return p + (q - p) * (2.f / 3.f - t) * 6.f;
    return p;
}

Color FromHsl(Hsl c, float alpha) {
    if (c.s <= 1e-6f) return {c.l, c.l, c.l, alpha};
    // q and p are the highest and lowest channel values. Pure red (h 0, s 1, l 0.5) gives q = 1
    // and p = 0, and the three calls return 1, 0, 0.
    const float q = c.l < 0.5f ? c.l * (1.f + c.s) : c.l + c.s - c.l * c.s;
    const float p = 2.f * c.l - q;
    return {HueChannel(p, q, c.h + 1.f / 3.f), HueChannel(p, q, c.h),
            HueChannel(p, q, c.h - 1.f / 3.f), alpha};
}

// One running-sum box pass over rows (step 1) or columns (step = stride) of an A8 image.
void BoxPass(unsigned char* data, int lines, int length, int lineStride, int step, int radius,
             std::vector<int>& scratch) {
    // The line is copied first because the pixels are overwritten in place while the window still
    // has to subtract their old values.
    scratch.assign(static_cast<std::size_t>(length), 0);
    const int window = 2 * radius + 1;
    for (int line = 0; line < lines; ++line) {
        unsigned char* p = data + line * lineStride;
        for (int i = 0; i < length; ++i) scratch[i] = p[i * step];
        int sum = 0;
        for (int i = 0; i < std::min(radius, length); ++i) sum += scratch[i];
        for (int i = 0; i < length; ++i) {
            if (i + radius < length) sum += scratch[i + radius];
            if (i - radius - 1 >= 0) sum -= scratch[i - radius - 1];
            // The divisor stays the full window even at the ends, so pixels beyond the image count
            // as transparent.
            p[i * step] = static_cast<unsigned char>(sum / window);
        }
    }
}

void BlurA8(cairo_surface_t* mask, int radius) {
    if (radius < 1) return;
    // Direct pixel access needs the flush before it and mark_dirty after it, so that cairo's view
    // and the bytes agree.
    cairo_surface_flush(mask);
    unsigned char* data = cairo_image_surface_get_data(mask);
    const int w = cairo_image_surface_get_width(mask);
    const int h = cairo_image_surface_get_height(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    std::vector<int> scratch;
    for (int pass = 0; pass < kBlurPasses; ++pass) {
        // Rows go first, then columns: the second call swaps the line count and length, and steps
        // by stride to walk down a column.
        BoxPass(data, h, w, stride, 1, radius, scratch);
        BoxPass(data, w, h, 1, stride, radius, scratch);
    }
    cairo_surface_mark_dirty(mask);
}
}  // namespace

void SetColor(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, static_cast<double>(c.r), static_cast<double>(c.g),
                          static_cast<double>(c.b), static_cast<double>(c.a));
}

Color Shade(Color color, float amount) {
    Hsl hsl = ToHsl(color);
    const float t = std::clamp(amount, -1.f, 1.f);
    if (t >= 0.f) {
        // Lightness moves the given share of the way to white: 0.5 with amount 0.4 becomes 0.7.
        hsl.l += (1.f - hsl.l) * t;
        hsl.s *= 1.f - kLightDesaturate * t;
    } else {
        hsl.l *= 1.f + t;
        // t is negative here, so the factor exceeds 1: amount -0.4 scales saturation by 1.14,
        // capped at 1. A grey stays grey, its saturation being 0.
        hsl.s = std::min(1.f, hsl.s * (1.f - kDarkSaturate * t));
    }
    return FromHsl(hsl, color.a);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // The radius is held to half the shorter side so that the corner arcs cannot overlap.
    const double r = std::clamp(radius, 0.0, std::min(w, h) * 0.5);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -90.0 * kDegToRad, 0.0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0.0, 90.0 * kDegToRad);
    cairo_arc(cr, x + r, y + h - r, r, 90.0 * kDegToRad, 180.0 * kDegToRad);
    cairo_arc(cr, x + r, y + r, r, 180.0 * kDegToRad, 270.0 * kDegToRad);
    cairo_close_path(cr);
}

void Pill(cairo_t* cr, double x, double y, double w, double h) {
    RoundedRect(cr, x, y, w, h, std::min(w, h) * 0.5);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    if (rx <= 0.0 || ry <= 0.0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.0, 0.0, 1.0, 0.0, 360.0 * kDegToRad);
    cairo_close_path(cr);
    // Restoring before any stroke keeps the outline even: the path holds its stretched shape, but
    // the line width no longer goes through the scale.
    cairo_restore(cr);
}

void Blob(cairo_t* cr, const std::vector<Vec2>& points, double tension) {
    const std::size_t n = points.size();
    if (n < 3) return;
    // At tension 1 each control point lies a sixth of the distance between its point's two
    // neighbours away: with x at 0, 6 and 12, the middle point's outgoing control is at 8.
    const double k = tension / kCatmullRomDivisor;
    auto at = [&](std::size_t i) { return points[i % n]; };
    cairo_new_sub_path(cr);
    cairo_move_to(cr, points[0].x, points[0].y);
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero at i =
        // 0.
        const Vec2 p0 = at(i + n - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k,
                       p2.x - (p3.x - p1.x) * k, p2.y - (p3.y - p1.y) * k, p2.x, p2.y);
    }
    cairo_close_path(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outerRadius, double innerRadius, int points,
          double rotationDeg) {
    if (points < 2) return;
    cairo_new_sub_path(cr);
    const int corners = points * 2;
    for (int i = 0; i < corners; ++i) {
        const double r = i % 2 == 0 ? outerRadius : innerRadius;
        // Corners alternate between tip and notch, 180 / points degrees apart: 36 for five points.
        const double a = (rotationDeg + 180.0 * i / points) * kDegToRad;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void VerticalGradient(cairo_t* cr, double y0, double y1, Color top, Color bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0.0, y0, 0.0, y1);
    cairo_pattern_add_color_stop_rgba(g, 0.0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 1.0, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, g);
    // The context holds its own reference to the pattern, so only the local one is dropped.
    cairo_pattern_destroy(g);
}

void RadialGradient(cairo_t* cr, double cx, double cy, double radius, Color inner, Color outer) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0.0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(g, 0.0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(g, 1.0, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
}

void Fill(cairo_t* cr, Color color) {
    SetColor(cr, color);
    cairo_fill(cr);
}

void Stroke(cairo_t* cr, Color color, double width) {
    SetColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void FillOutlined(cairo_t* cr, Color fill, Color outline, double outlineWidth) {
    SetColor(cr, fill);
    // The path must survive the fill because Stroke traces it next; the stroke then covers the
    // fill's edge by half its width.
    cairo_fill_preserve(cr);
    Stroke(cr, outline, outlineWidth);
}

void FillGradientOutlined(cairo_t* cr, double y0, double y1, Color top, Color bottom, Color outline,
                          double outlineWidth) {
    VerticalGradient(cr, y0, y1, top, bottom);
    cairo_fill_preserve(cr);
    Stroke(cr, outline, outlineWidth);
}

namespace {
struct DeviceBox {
    double left = 0.0, top = 0.0;
    int w = 0, h = 0;
};

// The shape's bounds in device pixels, grown by a margin on every side.
DeviceBox ShadowBox(cairo_t* cr, const std::function<void(cairo_t*)>& path, double margin) {
    // Clears the caller's current path here and again after measuring, so the shape cannot leak
    // into later painting.
    cairo_new_path(cr);
    path(cr);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_new_path(cr);
    // The extents are in user space. All four corners are transformed because under a rotation any
    // of them can become the outermost.
    double corners[4][2] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
    double lx = 1e30, ly = 1e30, hx = -1e30, hy = -1e30;
    for (auto& c : corners) {
        cairo_user_to_device(cr, &c[0], &c[1]);
        lx = std::min(lx, c[0]);
        ly = std::min(ly, c[1]);
        hx = std::max(hx, c[0]);
        hy = std::max(hy, c[1]);
    }
    // Whole-pixel edges: a shape from 10.4 to 20.2 with margin 5 gets left 5 and width 21.
    DeviceBox box{std::floor(lx - margin), std::floor(ly - margin), 0, 0};
    box.w = static_cast<int>(std::ceil(hx + margin - box.left));
    box.h = static_cast<int>(std::ceil(hy + margin - box.top));
    return box;
}

// The shape filled into an alpha mask at 1/k of the device size, then blurred.
CairoSurfacePtr BlurredMask(cairo_t* cr, const std::function<void(cairo_t*)>& path,
                            const DeviceBox& box, double k, double blur) {
    const int mw = static_cast<int>(std::ceil(box.w / k));
    const int mh = static_cast<int>(std::ceil(box.h / k));
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    CairoSurfacePtr mask(cairo_image_surface_create(CAIRO_FORMAT_A8, mw, mh));
    {
        CairoPtr mc(cairo_create(mask.get()));
        // Points pass through these transforms in reverse order: the painter's matrix, the shift
        // to the box corner, then the reduction. Device x 110 with left 100 and k 2 lands at 5.
        cairo_scale(mc.get(), 1.0 / k, 1.0 / k);
        cairo_translate(mc.get(), -box.left, -box.top);
        cairo_transform(mc.get(), &m);
        path(mc.get());
        cairo_set_source_rgba(mc.get(), 0, 0, 0, 1);
        cairo_fill(mc.get());
    }
    BlurA8(mask.get(), static_cast<int>(std::lround(blur / k)));
    return mask;
}
}  // namespace

// The path callback runs twice, on cr to measure and on the mask's context to fill, so it must
// draw on the context it is given and build the same shape both times.
void DropShadow(cairo_t* cr, const std::function<void(cairo_t*)>& path, double dx, double dy,
                double blurRadius, Color color) {
    // Work in device pixels so the blur is the same whatever transform the painter uses.
    cairo_save(cr);
    // The blur is the transformed length of a vector along x, so under a uniform scale of 2 a
    // radius of 5 becomes 10 pixels.
    double blurX = blurRadius, blurY = 0.0;
    cairo_user_to_device_distance(cr, &blurX, &blurY);
    const double blur = std::hypot(blurX, blurY);
    cairo_user_to_device_distance(cr, &dx, &dy);
    const DeviceBox box = ShadowBox(cr, path, std::ceil(blur * kBlurMarginFactor) + 1.0);
    if (box.w > 0 && box.h > 0) {
        // A wide blur hides detail anyway, so the mask is made and blurred at a reduced
        // size and scaled back up smoothly.
        const double k = blur >= 2.0 * kBlurDownscaleFrom ? 4.0
                         : blur >= kBlurDownscaleFrom     ? 2.0
                                                          : 1.0;
        // A blur of 10 gives k 2 and a mask radius of 5; a blur of 20 gives k 4 and again 5.
        CairoSurfacePtr mask = BlurredMask(cr, path, box, k, blur);
        // The box and offset are already in device pixels, so the painter's transform must not
        // apply a second time.
        cairo_identity_matrix(cr);
        cairo_translate(cr, box.left + dx, box.top + dy);
        cairo_scale(cr, k, k);
        SetColor(cr, color);
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(mask.get());
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
        cairo_mask(cr, pattern);
        cairo_pattern_destroy(pattern);
    }
    cairo_restore(cr);
}

}  // namespace engine::vg
