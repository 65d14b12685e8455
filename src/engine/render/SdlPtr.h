#pragma once
// Owning handles for SDL and cairo objects.
#include <SDL.h>
#include <cairo.h>

#include <memory>

namespace engine {

struct SdlDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using CairoSurfacePtr = std::unique_ptr<cairo_surface_t, SdlDeleter>;
using CairoPtr = std::unique_ptr<cairo_t, SdlDeleter>;

/// A new 32-bit surface with straight (not premultiplied) alpha, cleared to transparent.
[[nodiscard]] inline SurfacePtr MakeArgbSurface(int width, int height) {
    return SurfacePtr(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

}  // namespace engine
