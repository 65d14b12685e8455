// PNG files in the browser build: its cairo is built without PNG support, so SDL_image
// (from the same library prefix) reads and writes them.
#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/PngFile.h"

namespace engine {

std::string SavePng(const SDL_Surface& surface, const std::string& path) {
    SurfacePtr argb(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&surface),
                                             SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return std::string("cannot convert the picture: ") + SDL_GetError();
    if (IMG_SavePNG(argb.get(), path.c_str()) != 0) return IMG_GetError();
    return {};
}

SurfacePtr LoadPng(const std::string& path, std::string* error) {
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        if (error) *error = "cannot read '" + path + "': " + IMG_GetError();
        return nullptr;
    }
    SurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb && error) *error = std::string("cannot make a surface: ") + SDL_GetError();
    return argb;
}

}  // namespace engine
