#pragma once
// Registry of named pictures drawn by code. A picture is painted once with cairo
// (antialiased), on first use or ahead of it by worker threads, and kept as a surface;
// each renderer turns it into a texture when it first draws it. Safe from any thread;
// painters must be too (they may run on a worker, and may ask for other pictures).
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

    /// Starts up to `threads` workers that paint the pictures TrySurface found unpainted,
    /// so a frame that does not wait shows them a few frames later. Returns how many started
    /// (0 where the system gives no threads: then nothing is painted until it is waited for).
    static unsigned PaintAhead(unsigned threads);
    /// How many pictures have been painted so far in this process (benchmarks tell the
    /// frames that paint one from steady ones).
    [[nodiscard]] static std::uint64_t PaintCount();
    /// Ends the workers after the pictures they are painting (Clear and the program's end
    /// do this).
    static void StopPainting();

    // For renderers.
    /// The painted picture with straight alpha (its greyscale variant when asked),
    /// painted here (or waited for, when a worker paints it); null for an unknown name.
    /// Stays valid until the picture is redefined, released or cleared.
    [[nodiscard]] static SDL_Surface* Surface(std::string_view name, bool grey = false);
    /// Lets go of the painted surfaces (a renderer keeps its own copy); the picture is
    /// painted again when next asked for. Put off while a worker paints (a painter may be
    /// reading other pictures).
    static void Release(std::string_view name);
    /// The same when it is painted already; otherwise null at once, and the picture is put
    /// first in the workers' queue.
    [[nodiscard]] static SDL_Surface* TrySurface(std::string_view name, bool grey = false);
    /// Changes whenever the picture is redefined, so cached textures can be remade.
    [[nodiscard]] static std::uint64_t Version(std::string_view name);
};

/// The flat grey that a disabled widget shows instead of a colour (alpha kept); grey
/// picture variants use the same mapping.
[[nodiscard]] Color DisabledGrey(Color color);

}  // namespace engine
