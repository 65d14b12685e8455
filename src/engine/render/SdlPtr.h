#pragma once
// Owning handles for SDL and cairo objects. Declares the types only: a file that holds a
// handle need not see SDL's or cairo's headers.
#include <memory>

struct SDL_Texture;
struct SDL_Surface;
// The same names cairo.h gives its types.
using cairo_surface_t = struct _cairo_surface;
using cairo_t = struct _cairo;

namespace engine {

struct SdlDeleter {
    void operator()(SDL_Texture* t) const;
    void operator()(SDL_Surface* s) const;
    void operator()(cairo_surface_t* s) const;
    void operator()(cairo_t* c) const;
};

using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using CairoSurfacePtr = std::unique_ptr<cairo_surface_t, SdlDeleter>;
using CairoPtr = std::unique_ptr<cairo_t, SdlDeleter>;

/// A new 32-bit surface with straight (not premultiplied) alpha, cleared to transparent.
[[nodiscard]] SurfacePtr MakeArgbSurface(int width, int height);

}  // namespace engine
