#pragma once
// Registry of named pictures drawn by code. A picture is painted once with cairo
// (antialiased) on first use and kept as a surface; each renderer turns it into a
// texture when it first draws it.
#include <SDL.h>
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/render/SdlPtr.h"

namespace engine {

class Art {
  public:
    /// Paints into a transparent surface of w x h pixels (origin top-left, y down).
    using Painter = std::function<void(cairo_t*, double w, double h)>;

    /// Defines (or redefines) a picture; sizes below 1 px are an error and are ignored.
    static void Define(std::string name, int widthPx, int heightPx, Painter painter);
    [[nodiscard]] static bool Has(std::string_view name);
    /// Size in pixels, nullopt for an unknown name.
    [[nodiscard]] static std::optional<Vec2> Size(std::string_view name);
    [[nodiscard]] static std::vector<std::string> Names();
    /// Forgets every picture (tests).
    static void Clear();

    /// Paints at once into a new straight-alpha surface (for shapes made on the fly);
    /// null when the surface cannot be made.
    [[nodiscard]] static SurfacePtr PaintToSurface(int widthPx, int heightPx,
                                                   const Painter& painter);

    // For renderers.
    /// The painted picture with straight alpha (its greyscale variant when asked),
    /// painted on first call; null for an unknown name.
    [[nodiscard]] static SDL_Surface* Surface(std::string_view name, bool grey = false);
    /// Changes whenever the picture is redefined, so cached textures can be remade.
    [[nodiscard]] static std::uint64_t Version(std::string_view name);
};

/// The flat grey that a disabled widget shows instead of a colour (alpha kept); grey
/// picture variants use the same mapping.
[[nodiscard]] Color DisabledGrey(Color color);

}  // namespace engine
