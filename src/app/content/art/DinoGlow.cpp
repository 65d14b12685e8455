/*
 * Turns whatever a callback paints into a soft white halo. The shape is drawn into an alpha-only
 * surface, grown by a disc, blurred in a plain byte copy and finally used as a mask for white
 * paint. Growing comes first so that the blur softens the widened edge. All surfaces have the
 * canvas size, so any halo beyond it is cut off.
 */
#include "app/content/art/DinoGlow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/SdlPtr.h"

namespace app::dino {

namespace {
constexpr int kSoftenPx = 2;  // box blur radius, run kSoftenPasses times
constexpr int kSoftenPasses = 2;

using Mask = std::vector<unsigned char>;

// Stamps the mask at every offset of a disc; twice with half the radius equals once
// with the full radius, at a quarter of the stamps.
void Dilate(cairo_surface_t* mask, int w, int h, int radius) {
    // The second half takes the remainder, so odd radii keep their full spread: 5 becomes 2 and 3.
    for (const int r : {radius / 2, radius - radius / 2}) {
        engine::CairoSurfacePtr out(cairo_image_surface_create(CAIRO_FORMAT_A8, w, h));
        {
            engine::CairoPtr c(cairo_create(out.get()));
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx)
                    if (dx * dx + dy * dy <= r * r) cairo_mask_surface(c.get(), mask, dx, dy);
        }
        engine::CairoPtr back(cairo_create(mask));
        // SOURCE replaces the old mask, so the second round grows the result of the first.
        cairo_set_operator(back.get(), CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(back.get(), out.get(), 0, 0);
        cairo_paint(back.get());
    }
}

void BoxBlur(Mask& m, int w, int h, int radius) {
    Mask tmp(m.size());
    const int window = 2 * radius + 1;
    // Slides a window sum along each row or column, adding the entering pixel and dropping the
    // leaving one, so the cost per pixel does not depend on the radius. It still reads pixels
    // behind the current one, so src and dst must differ.
    auto pass = [&](const Mask& src, Mask& dst, bool horizontal) {
        const int lines = horizontal ? h : w, length = horizontal ? w : h;
        for (int line = 0; line < lines; ++line) {
            auto at = [&](int i) {
                // Beyond the ends the border pixel repeats, which keeps the divisor constant.
                const int c = std::clamp(i, 0, length - 1);
                return horizontal ? line * w + c : c * w + line;
            };
            int sum = 0;
            for (int i = -radius; i <= radius; ++i) sum += src[static_cast<std::size_t>(at(i))];
            for (int i = 0; i < length; ++i) {
                dst[static_cast<std::size_t>(at(i))] = static_cast<unsigned char>(sum / window);
                sum += src[static_cast<std::size_t>(at(i + radius + 1))] -
                       src[static_cast<std::size_t>(at(i - radius))];
            }
        }
    };
    pass(m, tmp, true);
    pass(tmp, m, false);
}
}  // namespace

void PaintGlow(cairo_t* cr, int w, int h, const std::function<void(cairo_t*)>& silhouette) {
    engine::CairoSurfacePtr shape(cairo_image_surface_create(CAIRO_FORMAT_A8, w, h));
    {
        engine::CairoPtr sc(cairo_create(shape.get()));
        silhouette(sc.get());
    }
    Dilate(shape.get(), w, h, kGlowSpreadPx);
    cairo_surface_flush(shape.get());
    const int stride = cairo_image_surface_get_stride(shape.get());
    unsigned char* data = cairo_image_surface_get_data(shape.get());
    Mask mask(static_cast<std::size_t>(w * h));
    // Cairo may pad rows, so stride can exceed w and rows are copied singly.
    for (int y = 0; y < h; ++y) std::copy_n(data + y * stride, w, mask.begin() + y * w);
    for (int i = 0; i < kSoftenPasses; ++i) BoxBlur(mask, w, h, kSoftenPx);
    for (int y = 0; y < h; ++y) std::copy_n(mask.begin() + y * w, w, data + y * stride);
    cairo_surface_mark_dirty(shape.get());
    cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
    cairo_mask_surface(cr, shape.get(), 0.0, 0.0);
}

}  // namespace app::dino
