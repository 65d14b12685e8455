#pragma once
// Reads and writes PNG files (screenshots, the desktop icons, test pictures) through
// cairo, which the art code links anyway.
#include <string>

#include "engine/render/SdlPtr.h"

namespace engine {

/// Writes the surface (any 32-bit or converted format) as an ARGB PNG. Returns an empty
/// string, or what went wrong.
[[nodiscard]] std::string SavePng(const SDL_Surface& surface, const std::string& path);

/// The picture as a straight-alpha ARGB8888 surface, or null with `error` set.
[[nodiscard]] SurfacePtr LoadPng(const std::string& path, std::string* error = nullptr);

}  // namespace engine
