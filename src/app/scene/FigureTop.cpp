/*
 * Scans a picture's rows from the top for the first pixel opaque enough to count as the figure,
 * and remembers the answer by picture name, so the pixels are read once per name.
 */
#include "app/scene/FigureTop.h"

#include <SDL.h>

#include <cstdint>
#include <map>

#include "engine/render/Art.h"

namespace app {

namespace {
constexpr std::uint8_t kSolidAlpha = 100;  // pixels above this count as the figure
}

int FigureTopPx(const std::string& picture) {
    static std::map<std::string, int, std::less<>> memo;
    if (const auto it = memo.find(picture); it != memo.end()) return it->second;
    int top = 0;
    const SDL_Surface* s = engine::Art::Surface(picture);
    if (s && s->format->format == SDL_PIXELFORMAT_ARGB8888) {
        top = s->h;
        // While `top` still equals the height nothing has been found, so the first hit ends both
        // loops.
        for (int y = 0; y < s->h && top == s->h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x)
                if ((row[x] >> 24) > kSolidAlpha) {
                    top = y;
                    break;
                }
        }
        // A picture without a solid pixel gives 0, not its full height.
        if (top == s->h) top = 0;
    }
    memo.emplace(picture, top);
    return top;
}

}  // namespace app
