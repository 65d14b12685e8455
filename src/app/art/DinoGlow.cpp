/*
 * Paints a soft white halo in the shape of a silhouette. The shape is drawn into an alpha-only
 * surface, copied to a tightly packed mask, grown by a round dilation, blurred, and copied back to
 * serve as the mask for a white fill. Everything works on one byte of coverage per pixel, row by
 * row.
 */
#include "app/art/DinoGlow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/SdlPtr.h"

namespace app::dino {

namespace {
// Two passes of radius 3 can carry the edge up to 6 pixels past the dilated shape, so the
// silhouette needs that margin plus kGlowSpreadPx inside the canvas or the halo is cut off.
constexpr int kSoftenPx = 3;     // box blur radius, run kSoftenPasses times
constexpr int kSoftenPasses = 2;

using Mask = std::vector<unsigned char>;

// Round dilation: a max over each row at the disc's half-width for every row offset.
Mask Dilate(const Mask& in, int w, int h, int radius) {
    // Entry n holds the image with each pixel replaced by the maximum of its row within n pixels,
    // so the second stage needs one lookup per row of the disc.
    std::vector<Mask> rowMax(static_cast<std::size_t>(radius) + 1, Mask(in.size(), 0));
    for (int half = 0; half <= radius; ++half) {
        Mask& m = rowMax[static_cast<std::size_t>(half)];
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                unsigned char best = 0;
                for (int k = std::max(0, x - half); k <= std::min(w - 1, x + half); ++k)
                    best = std::max(best, in[static_cast<std::size_t>(y * w + k)]);
                m[static_cast<std::size_t>(y * w + x)] = best;
            }
    }
    Mask out(in.size(), 0);
    for (int dy = -radius; dy <= radius; ++dy) {
        // Half-width of the disc at this row offset, rounded down: radius 5 at dy 3 gives sqrt(25
        // - 9) = 4.
        const int half = static_cast<int>(std::sqrt(static_cast<float>(radius * radius - dy * dy)));
        const Mask& m = rowMax[static_cast<std::size_t>(half)];
        // The bounds keep y + dy inside the image: dy -2 starts at row 2, dy 2 stops before row h
        // - 2.
        for (int y = std::max(0, -dy); y < std::min(h, h - dy); ++y)
            for (int x = 0; x < w; ++x) {
                auto& o = out[static_cast<std::size_t>(y * w + x)];
                o = std::max(o, m[static_cast<std::size_t>((y + dy) * w + x)]);
            }
    }
    return out;
}

// Blurs rows into tmp, then columns back into m. The running sum still reads pixels behind the one
// being written, so a pass can't work in place.
void BoxBlur(Mask& m, int w, int h, int radius) {
    Mask tmp(m.size());
    const int window = 2 * radius + 1;
    auto pass = [&](const Mask& src, Mask& dst, bool horizontal) {
        const int lines = horizontal ? h : w, length = horizontal ? w : h;
        for (int line = 0; line < lines; ++line) {
            auto at = [&](int i) {
                // Past the border the edge pixel repeats, so the sum always has a full window:
                // seven pixels of 255 make 1785, and 1785 / 7 is 255 again.
                const int c = std::clamp(i, 0, length - 1);
                return horizontal ? line * w + c : c * w + line;
            };
            int sum = 0;
            for (int i = -radius; i <= radius; ++i) sum += src[static_cast<std::size_t>(at(i))];
            for (int i = 0; i < length; ++i) {
                dst[static_cast<std::size_t>(at(i))] = static_cast<unsigned char>(sum / window);
                // Slides the window on by one: the pixel entering on the right is added, the one
                // leaving on the left dropped.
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
    // Pending drawing must reach the memory before the pixels are read directly.
    cairo_surface_flush(shape.get());
    // Cairo may pad its rows, so the stride can exceed w and the copies go one row at a time.
    const int stride = cairo_image_surface_get_stride(shape.get());
    unsigned char* data = cairo_image_surface_get_data(shape.get());
    Mask mask(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y)
        std::copy_n(data + y * stride, w, mask.begin() + y * w);
    mask = Dilate(mask, w, h, kGlowSpreadPx);
    for (int i = 0; i < kSoftenPasses; ++i) BoxBlur(mask, w, h, kSoftenPx);
    for (int y = 0; y < h; ++y)
        std::copy_n(mask.begin() + y * w, w, data + y * stride);
    // Tells cairo that the pixels changed behind its back.
    cairo_surface_mark_dirty(shape.get());
    cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
    // The mask covers the silhouette's inside as well as its rim, so whatever should show within
    // the halo has to be painted after this.
    cairo_mask_surface(cr, shape.get(), 0.0, 0.0);
}

}  // namespace app::dino
