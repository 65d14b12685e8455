#include "engine/render/Art.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/Log.h"
#include "engine/render/SdlPtr.h"

namespace engine {

namespace {
constexpr int kMaxSidePx = 8192;  // far above any screen; guards against typos
constexpr std::uint32_t kChannel = 0xffu;
// Disabled widgets read as flat grey: luminance compressed toward a light middle tone.
constexpr float kGreyContrast = 0.7f;
constexpr float kGreyLift = 60.f / 255.f;
constexpr float kChannelMax = 255.f;

struct Entry {
    int width = 0;
    int height = 0;
    Art::Painter painter;
    std::uint64_t version = 0;
    bool painted = false;  // painted once, even when painting failed
    SurfacePtr colour;
    SurfacePtr grey;
};

std::map<std::string, Entry, std::less<>>& Registry() {
    static std::map<std::string, Entry, std::less<>> registry;
    return registry;
}

std::uint64_t NextVersion() {
    static std::uint64_t version = 0;
    return ++version;
}

std::uint32_t Unpremultiply(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    if (a == 0) return 0;
    if (a == kChannel) return p;
    auto channel = [a](std::uint32_t c) {
        return std::min<std::uint32_t>((c * 255 + a / 2) / a, 255);
    };
    return (a << 24) | (channel((p >> 16) & kChannel) << 16) | (channel((p >> 8) & kChannel) << 8) |
           channel(p & kChannel);
}

// cairo keeps premultiplied ARGB in native 32-bit words; SDL blending wants straight alpha.
SurfacePtr ToSdlSurface(cairo_surface_t* image, int width, int height) {
    SurfacePtr out = MakeArgbSurface(width, height);
    if (!out) return nullptr;
    const unsigned char* src = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    auto* dst = static_cast<unsigned char*>(out->pixels);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(src + y * stride);
        auto* outRow = reinterpret_cast<std::uint32_t*>(dst + y * out->pitch);
        for (int x = 0; x < width; ++x) outRow[x] = Unpremultiply(row[x]);
    }
    return out;
}

SurfacePtr Paint(const std::string& name, const Entry& e) {
    SurfacePtr out = Art::PaintToSurface(e.width, e.height, e.painter);
    if (!out) log::Error("Render: picture '" + name + "' could not be painted");
    return out;
}

SurfacePtr Greyscale(const SDL_Surface& colour) {
    SurfacePtr out = MakeArgbSurface(colour.w, colour.h);
    if (!out) return nullptr;
    for (int y = 0; y < colour.h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const unsigned char*>(colour.pixels) + y * colour.pitch);
        auto* outRow = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(out->pixels) +
                                                        y * out->pitch);
        for (int x = 0; x < colour.w; ++x) {
            const std::uint32_t p = row[x];
            auto channel = [p](int shift) {
                return static_cast<float>((p >> shift) & kChannel) / kChannelMax;
            };
            const Color grey = DisabledGrey({channel(16), channel(8), channel(0), 1.f});
            const auto g = static_cast<std::uint32_t>(std::lround(grey.r * kChannelMax));
            outRow[x] = (p & 0xff000000u) | (g << 16) | (g << 8) | g;
        }
    }
    return out;
}
}  // namespace

Color DisabledGrey(Color c) {
    const float lum = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    const float g = std::min(lum * kGreyContrast + kGreyLift, 1.f);
    return {g, g, g, c.a};
}

void Art::Define(std::string name, int widthPx, int heightPx, Painter painter) {
    if (widthPx < 1 || heightPx < 1 || widthPx > kMaxSidePx || heightPx > kMaxSidePx || !painter) {
        log::Error("Render: picture '" + name + "' needs a painter and a size of 1.." +
                   std::to_string(kMaxSidePx) + " px, got " + std::to_string(widthPx) + " x " +
                   std::to_string(heightPx));
        return;
    }
    Entry& e = Registry()[std::move(name)];
    e = Entry{widthPx, heightPx, std::move(painter), NextVersion(), false, nullptr, nullptr};
}

SurfacePtr Art::PaintToSurface(int widthPx, int heightPx, const Painter& painter) {
    if (widthPx < 1 || heightPx < 1) return nullptr;
    CairoSurfacePtr image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, widthPx, heightPx));
    CairoPtr cr(cairo_create(image.get()));
    painter(cr.get(), widthPx, heightPx);
    cairo_surface_flush(image.get());
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
        log::Error(std::string("Render: painting failed: ") +
                   cairo_status_to_string(cairo_status(cr.get())));
        return nullptr;
    }
    SurfacePtr out = ToSdlSurface(image.get(), widthPx, heightPx);
    if (!out) log::Error(std::string("Render: no surface: ") + SDL_GetError());
    return out;
}

bool Art::Has(std::string_view name) {
    return Registry().contains(name);
}

std::optional<Vec2> Art::Size(std::string_view name) {
    const auto it = Registry().find(name);
    if (it == Registry().end()) return std::nullopt;
    return Vec2{static_cast<float>(it->second.width), static_cast<float>(it->second.height)};
}

std::vector<std::string> Art::Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Registry()) names.push_back(name);
    return names;
}

void Art::Clear() {
    Registry().clear();
}

SDL_Surface* Art::Surface(std::string_view name, bool grey) {
    const auto it = Registry().find(name);
    if (it == Registry().end()) return nullptr;
    Entry& e = it->second;
    if (!e.painted) {
        e.painted = true;
        e.colour = Paint(it->first, e);
    }
    if (!grey || !e.colour) return e.colour.get();
    if (!e.grey) e.grey = Greyscale(*e.colour);
    return e.grey.get();
}

std::uint64_t Art::Version(std::string_view name) {
    const auto it = Registry().find(name);
    return it == Registry().end() ? 0 : it->second.version;
}

}  // namespace engine
