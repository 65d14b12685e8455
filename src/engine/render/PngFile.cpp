/*
 * Moves pictures between SDL surfaces and PNG files by way of a cairo image surface. Saving
 * converts the picture to ARGB8888, premultiplies each pixel into cairo's buffer and writes that
 * out; loading reads the file into cairo and undoes the premultiplying into a new SDL surface.
 * Failures come back as text, and the smart pointers free the temporary surfaces on each early
 * return.
 */
#include "engine/render/PngFile.h"

#include <SDL.h>
#include <cairo.h>

#include <cstdint>

#include "engine/render/PixelAlpha.h"

namespace engine {

namespace {

using Row = std::uint32_t;

// The pitch counts bytes, so the row offset is added to a byte pointer before the cast to 32-bit
// pixels.
Row* RowAt(void* pixels, int pitch, int y) {
    return reinterpret_cast<Row*>(static_cast<unsigned char*>(pixels) + y * pitch);
}

}  // namespace

std::string SavePng(const SDL_Surface& surface, const std::string& path) {
    // SDL's converter takes a non-const pointer but only reads the source and returns a new
    // surface.
    SurfacePtr argb(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&surface),
                                             SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return std::string("cannot convert the picture: ") + SDL_GetError();
    CairoSurfacePtr image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, argb->w, argb->h));
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS)
        return "cannot make a picture of " + std::to_string(argb->w) + "x" +
               std::to_string(argb->h);
    // Cairo requires a flush before its pixels are touched directly, and a mark_dirty after they
    // were written.
    cairo_surface_flush(image.get());
    unsigned char* data = cairo_image_surface_get_data(image.get());
    const int stride = cairo_image_surface_get_stride(image.get());
    // A format without alpha converts with alpha 255: premultiplying changes nothing then.
    for (int y = 0; y < argb->h; ++y) {
        const Row* in = RowAt(argb->pixels, argb->pitch, y);
        Row* out = RowAt(data, stride, y);
        for (int x = 0; x < argb->w; ++x) out[x] = Premultiply(in[x]);
    }
    cairo_surface_mark_dirty(image.get());
    const cairo_status_t written = cairo_surface_write_to_png(image.get(), path.c_str());
    if (written != CAIRO_STATUS_SUCCESS) return cairo_status_to_string(written);
    return {};
}

SurfacePtr LoadPng(const std::string& path, std::string* error) {
    CairoSurfacePtr image(cairo_image_surface_create_from_png(path.c_str()));
    if (const cairo_status_t status = cairo_surface_status(image.get());
        status != CAIRO_STATUS_SUCCESS) {
        if (error) *error = "cannot read '" + path + "': " + cairo_status_to_string(status);
        return nullptr;
    }
    const int w = cairo_image_surface_get_width(image.get());
    const int h = cairo_image_surface_get_height(image.get());
    // A file without alpha has an unused top byte in cairo's pixels, so the loop below sets it to
    // 255.
    const bool alpha = cairo_image_surface_get_format(image.get()) == CAIRO_FORMAT_ARGB32;
    SurfacePtr out = MakeArgbSurface(w, h);
    if (!out) {
        if (error) *error = std::string("cannot make a surface: ") + SDL_GetError();
        return nullptr;
    }
    cairo_surface_flush(image.get());
    unsigned char* data = cairo_image_surface_get_data(image.get());
    const int stride = cairo_image_surface_get_stride(image.get());
    constexpr Row kOpaque = 0xff000000u;
    for (int y = 0; y < h; ++y) {
        const Row* in = RowAt(data, stride, y);
        Row* row = RowAt(out->pixels, out->pitch, y);
        // For example, alpha 128 with a stored red of 64 gives (64 * 255 + 64) / 128 = 128.
        for (int x = 0; x < w; ++x) row[x] = alpha ? Unpremultiply(in[x]) : (in[x] | kOpaque);
    }
    return out;
}

}  // namespace engine
