/*
 * Frees SDL and cairo objects when their owning handles let go, through one deleter overloaded by
 * pointer type.
 */
#include "engine/render/SdlPtr.h"

#include <SDL.h>
#include <cairo.h>

namespace engine {

void SdlDeleter::operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
void SdlDeleter::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
void SdlDeleter::operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
void SdlDeleter::operator()(cairo_t* c) const { cairo_destroy(c); }

// The handle is empty when SDL cannot create the surface.
SurfacePtr MakeArgbSurface(int width, int height) {
    return SurfacePtr(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

}  // namespace engine
