/*
 * Breaks text into lines that fit a box and paints them into one ARGB surface. Fitting splits the
 * text at newlines once, then lays it out at smaller and smaller font sizes until it fits or
 * reaches the minimum. Painting trusts the size and lines it is given, so it needs the outline
 * width that the fit used.
 */
#include "engine/ui/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/ui/Fonts.h"

namespace engine {

namespace {
constexpr float kShrinkStep = 0.92f;  // each fitting round tries an 8 % smaller font
constexpr float kChannelMax = 255.f;

SDL_Color ToSdl(Color c) {
    // Clamping first keeps the result within a byte; 0.5 becomes 127.5 and rounds to 128.
    auto ch = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * kChannelMax)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

int Width(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    // An empty string or a failed measurement counts as zero width.
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

std::vector<std::string> SplitParagraphs(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find('\n', start);
        // Empty pieces are kept so that blank lines take up height: "a\n" gives "a" and an empty
        // string.
        out.emplace_back(text.substr(start, nl == std::string_view::npos ? nl : nl - start));
        if (nl == std::string_view::npos) return out;
        start = nl + 1;
    }
}

// Greedy word wrap; a word wider than the box keeps a line of its own.
void WrapParagraph(TTF_Font* font, const std::string& paragraph, float maxWidth,
                   std::vector<std::string>& lines) {
    std::string line;
    std::size_t pos = 0;
    // The <= lets an empty paragraph through once, so it still yields one empty line; pos then
    // passes the end and stops the loop.
    while (pos <= paragraph.size()) {
        std::size_t end = paragraph.find(' ', pos);
        if (end == std::string::npos) end = paragraph.size();
        const std::string word = paragraph.substr(pos, end - pos);
        const std::string candidate = line.empty() ? word : line + " " + word;
        // The joined line is measured as a whole. If it comes to 120 px in a 100 px box, the
        // current line is closed and the word starts the next one.
        if (!line.empty() && static_cast<float>(Width(font, candidate)) > maxWidth) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
        pos = end + 1;
    }
    lines.push_back(line);
}

// Straight-alpha "over" compositing; SDL's own blit darkens edges on a transparent target.
void BlendOver(SDL_Surface& src, SDL_Surface& dst, int dx, int dy) {
    // Both surfaces must be ARGB8888, since pixels are read as 32-bit values with alpha in the top
    // byte.
    if (SDL_MUSTLOCK(&src)) SDL_LockSurface(&src);
    // The start and end limits clip the source to the target on all four sides, so negative
    // offsets are allowed.
    for (int y = std::max(0, -dy); y < src.h && y + dy < dst.h; ++y) {
        const auto* in =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src.pixels) + y * src.pitch);
        auto* out =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst.pixels) + (y + dy) * dst.pitch);
        for (int x = std::max(0, -dx); x < src.w && x + dx < dst.w; ++x) {
            const Uint32 s = in[x];
            const float sa = static_cast<float>(s >> 24) / kChannelMax;
            // Skipping clear pixels also keeps oa above zero for the division in mix.
            if (sa <= 0.f) continue;
            const Uint32 d = out[x + dx];
            // The part of the target that still shows through. Source alpha 0.5 over an opaque
            // pixel gives da 0.5 and oa 1, an even mix; over a clear pixel da is 0, so the source
            // colour stays unchanged.
            const float da = static_cast<float>(d >> 24) / kChannelMax * (1.f - sa);
            const float oa = sa + da;
            auto mix = [&](int shift) {
                const float sc = static_cast<float>((s >> shift) & 0xffu);
                const float dc = static_cast<float>((d >> shift) & 0xffu);
                return static_cast<Uint32>(std::lround((sc * sa + dc * da) / oa)) << shift;
            };
            out[x + dx] = (static_cast<Uint32>(std::lround(oa * kChannelMax)) << 24) | mix(16) |
                          mix(8) | mix(0);
        }
    }
    if (SDL_MUSTLOCK(&src)) SDL_UnlockSurface(&src);
}

SurfacePtr AsArgb(SDL_Surface* rendered) {
    // Takes ownership at once, so the rendered surface is freed after a conversion. A null from a
    // failed render is passed on.
    SurfacePtr s(rendered);
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    return SurfacePtr(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

struct Attempt {
    TextLayout layout;
    bool fits = false;
};

std::optional<Attempt> TryLayout(const std::vector<std::string>& paragraphs, int size, int outline,
                                 Vec2 box, bool wrap) {
    TTF_Font* font = Fonts::Get(size);
    // No font is a different result from a layout that does not fit: it ends the fitting instead
    // of trying a smaller size.
    if (!font) return std::nullopt;
    // The outline takes room on both sides, so this is taken off the wrap width and added back to
    // the block size.
    const auto pad = static_cast<float>(2 * outline);
    Attempt a;
    a.layout.fontSize = size;
    for (const std::string& p : paragraphs) {
        if (wrap)
            WrapParagraph(font, p, box.x - pad, a.layout.lines);
        else
            a.layout.lines.push_back(p);
    }
    int widest = 0;
    for (const std::string& line : a.layout.lines) widest = std::max(widest, Width(font, line));
    const auto count = static_cast<int>(a.layout.lines.size());
    // Line skips separate the lines and the last one adds its full height: 3 lines with skip 50
    // and height 56 make 156.
    const int height = (count - 1) * TTF_FontLineSkip(font) + TTF_FontHeight(font);
    a.layout.size = {static_cast<float>(widest) + pad, static_cast<float>(height) + pad};
    a.fits = a.layout.size.x <= box.x && a.layout.size.y <= box.y;
    return a;
}
}  // namespace

std::optional<TextLayout> FitText(std::string_view text, const TextStyle& style, Vec2 box) {
    if (text.empty()) return std::nullopt;
    const std::vector<std::string> paragraphs = SplitParagraphs(text);
    const bool fit = box.x >= 1.f && box.y >= 1.f;
    const int outline = std::max(style.outlineWidth, 0);
    // A minimum above the font size is lowered to it, so fitting never enlarges the text.
    const int floorSize = std::clamp(style.minFontSize, 1, std::max(style.fontSize, 1));
    int size = std::max(style.fontSize, 1);
    while (true) {
        auto attempt = TryLayout(paragraphs, size, outline, box, fit);
        if (!attempt) return std::nullopt;
        // At the minimum size the layout is returned even if it overflows the box.
        if (!fit || attempt->fits || size <= floorSize) return std::move(attempt->layout);
        const int smaller = static_cast<int>(std::floor(static_cast<float>(size) * kShrinkStep));
        // Goes down by at least one pixel a round, so the loop ends: 48, 44, 40, 36 and so on to
        // the minimum.
        size = std::max(floorSize, std::min(size - 1, smaller));
    }
}

SurfacePtr PaintText(const TextLayout& layout, const TextStyle& style) {
    TTF_Font* fill = Fonts::Get(layout.fontSize);
    const int outline = std::max(style.outlineWidth, 0);
    TTF_Font* edge = outline > 0 ? Fonts::Get(layout.fontSize, outline) : nullptr;
    if (!fill || (outline > 0 && !edge)) return nullptr;
    const int w = std::max(static_cast<int>(std::ceil(layout.size.x)), 1);
    // Text made only of blank lines can have zero width, and the surface still needs a pixel.
    const int h = std::max(static_cast<int>(std::ceil(layout.size.y)), 1);
    SurfacePtr block = MakeArgbSurface(w, h);
    if (!block) return nullptr;
    const int lineSkip = TTF_FontLineSkip(fill);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const std::string& line = layout.lines[i];
        // Nothing to paint, but the index still counts, so the following lines keep their places.
        if (line.empty()) continue;
        const int lineWidth = Width(fill, line) + 2 * outline;
        int x = 0;
        if (style.align == HorizontalAlign::Center) x = (w - lineWidth) / 2;
        if (style.align == HorizontalAlign::Right) x = w - lineWidth;
        const int y = static_cast<int>(i) * lineSkip;
        SurfacePtr glyphs =
            AsArgb(TTF_RenderUTF8_Blended(fill, line.c_str(), ToSdl(style.color.WithAlpha(1.f))));
        if (!glyphs) {
            log::Error(std::string("Text: cannot render '") + line + "': " + TTF_GetError());
            // A failed fill drops the whole block, while a failed outline below only leaves that
            // line without one.
            return nullptr;
        }
        if (edge) {
            SurfacePtr ring =
                AsArgb(TTF_RenderUTF8_Blended(edge, line.c_str(), ToSdl(style.outlineColor)));
            if (ring) BlendOver(*ring, *block, x, y);
        }
        // Painted after the ring to lie on top, and moved in by the outline width because the ring
        // starts that much further left and up.
        BlendOver(*glyphs, *block, x + outline, y + outline);
    }
    return block;
}

}  // namespace engine
