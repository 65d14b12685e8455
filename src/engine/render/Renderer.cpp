#include "engine/render/Renderer.h"

#include <SDL_image.h>

#include <atomic>
#include <cmath>

#include "engine/Log.h"
#include "engine/render/Art.h"

namespace engine {

namespace {
constexpr float kChannelMax = 255.f;
constexpr const char* kGreySuffix = "\x01grey";

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * kChannelMax));
}

SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

SDL_FRect ToSdl(const Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

SDL_Rect Outward(const Rect& r) {
    const int x0 = static_cast<int>(std::floor(r.x));
    const int y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.x + r.w));
    const int y1 = static_cast<int>(std::ceil(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl) {}

Renderer::~Renderer() = default;

std::uint64_t Renderer::NewUploadId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

void Renderer::BeginFrame() {
    std::erase_if(uploads_, [](const auto& entry) { return !entry.second.used; });
    for (auto& [id, upload] : uploads_) upload.used = false;
    SDL_RenderSetClipRect(sdl_, nullptr);
}

void Renderer::Clear(Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(sdl_);
}

void Renderer::FillRect(const Rect& rect, Color color) {
    if (color.a <= 0.f || rect.w <= 0.f || rect.h <= 0.f) return;
    const SDL_Color c = ToSdl(color);
    const SDL_FRect r = ToSdl(rect);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(sdl_, &r);
}

void Renderer::DrawTexture(SDL_Texture* texture, const Rect& dest, const QuadStyle& style) {
    if (!texture || style.tint.a <= 0.f || dest.w <= 0.f || dest.h <= 0.f) return;
    const SDL_Color c = ToSdl(style.tint);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_Rect src{};
    if (style.source) src = Outward(*style.source);
    const SDL_Rect* srcPtr = style.source ? &src : nullptr;
    const SDL_FRect dst = ToSdl(dest);
    const int flip =
        (style.flipX ? SDL_FLIP_HORIZONTAL : 0) | (style.flipY ? SDL_FLIP_VERTICAL : 0);
    if (copyLog_) copyLog_->push_back({texture, src, dst});
    if (style.rotation == 0.f && flip == 0) {
        SDL_RenderCopyF(sdl_, texture, srcPtr, &dst);
        return;
    }
    const SDL_FPoint centre{style.pivot.x * dest.w, style.pivot.y * dest.h};
    SDL_RenderCopyExF(sdl_, texture, srcPtr, &dst, static_cast<double>(style.rotation), &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

bool Renderer::DrawPicture(std::string_view name, const Rect& dest, const QuadStyle& style,
                           bool grey) {
    SDL_Texture* texture = PictureTexture(name, grey);
    if (!texture) return false;
    DrawTexture(texture, dest, style);
    return true;
}

void Renderer::DrawMesh(SDL_Texture* texture, const std::vector<MeshVertex>& triangles,
                        Color tint) {
    if (triangles.size() < 3 || tint.a <= 0.f) return;
    const SDL_Color c = ToSdl(tint);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(triangles.size());
    for (const MeshVertex& v : triangles)
        vertices.push_back({{v.position.x, v.position.y}, c, {v.uv.x, v.uv.y}});
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(sdl_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr,
                       0);
}

void Renderer::SetClip(const std::optional<Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(sdl_, nullptr);
        return;
    }
    const SDL_Rect r = Outward(*clip);
    SDL_RenderSetClipRect(sdl_, &r);
}

TexturePtr Renderer::MakeTexture(SDL_Surface& surface) const {
    TexturePtr texture(SDL_CreateTextureFromSurface(sdl_, &surface));
    if (!texture) {
        log::Error(std::string("Render: cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

SDL_Texture* Renderer::PictureTexture(std::string_view name, bool grey) {
    std::string key(name);
    if (grey) key += kGreySuffix;
    const std::uint64_t version = Art::Version(name);
    if (version == 0) {
        if (warned_.insert(std::string(name)).second)
            log::Warning("Render: no picture named '" + std::string(name) + "'");
        return nullptr;
    }
    Picture& picture = pictures_[key];
    if (picture.version == version) return picture.texture.get();
    picture.version = version;
    SDL_Surface* surface = Art::Surface(name, grey);
    picture.texture = surface ? MakeTexture(*surface) : nullptr;
    return picture.texture.get();
}

SDL_Texture* Renderer::UploadTexture(std::uint64_t id, SDL_Surface& surface) {
    auto it = uploads_.find(id);
    if (it == uploads_.end()) it = uploads_.emplace(id, Upload{MakeTexture(surface), false}).first;
    it->second.used = true;
    return it->second.texture.get();
}

bool SaveScreenshot(SDL_Renderer* renderer, const std::string& pngPath) {
    int outW = 0, outH = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &outW, &outH) != 0) {
        log::Error("Render: screenshot '" + pngPath + "' failed: no renderer output");
        return false;
    }
    // A logical size makes SDL read only the letterboxed view; the buffer holds the
    // whole output so a rounding difference in the view's size can never overrun it.
    SDL_Rect view{};
    SDL_RenderGetViewport(renderer, &view);
    float sx = 1.f, sy = 1.f;
    SDL_RenderGetScale(renderer, &sx, &sy);
    const int w = std::min(outW, static_cast<int>(std::lround(static_cast<float>(view.w) * sx)));
    const int h = std::min(outH, static_cast<int>(std::lround(static_cast<float>(view.h) * sy)));
    SurfacePtr full(SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_RGB888));
    if (!full || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, full->pixels,
                                      full->pitch) != 0) {
        log::Error("Render: screenshot '" + pngPath + "' failed to read pixels: " + SDL_GetError());
        return false;
    }
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32,
                                                   SDL_PIXELFORMAT_RGB888));
    if (!shot) {
        log::Error("Render: screenshot '" + pngPath + "' failed: " + SDL_GetError());
        return false;
    }
    const SDL_Rect area{0, 0, shot->w, shot->h};
    SDL_SetSurfaceBlendMode(full.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(full.get(), &area, shot.get(), nullptr);
    if (IMG_SavePNG(shot.get(), pngPath.c_str()) != 0) {
        log::Error("Render: screenshot '" + pngPath + "' could not be written: " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
