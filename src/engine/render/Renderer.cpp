/*
 * Draws fills, textured quads and triangle meshes through an SDL renderer, with extra paths that
 * spare the software renderer its costly scaling. BeginFrame opens each frame: it drops unused
 * uploads, idle pictures and old variants, and reads the scale that the draws then rely on.
 * PictureTexture and UploadTexture find or make a texture and record its source surface in
 * origins_, which DrawTexture consults to choose between a cached variant, the scratch texture and
 * SDL's own copy. Since origins_ is keyed by the raw texture pointer, Forget has to run before a
 * recorded texture is destroyed.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "engine/ReferenceScreen.h"
#include "engine/render/Art.h"
#include "engine/render/PngFile.h"

namespace engine {

namespace {
constexpr float kChannelMax = 255.f;
constexpr Uint8 kOpaque = 255;
constexpr std::size_t kTintedTextures = 256;  // room kept so that inserting never rehashes
constexpr float kScreenWidth = kUiReferenceWidth;
constexpr float kScreenHeight = kUiReferenceHeight;
constexpr std::uint64_t kVariantKeepFrames = 60;  // drawn frames a variant waits unused
constexpr int kScratchSide = 768;   // pixels; an animated picture larger than this is left to SDL
// A large picture not drawn for this many frames (a popup's panel once the popup is gone)
// gives its texture back; it is painted again should it be drawn again.
constexpr std::uint64_t kIdleFrames = 120;
// Idle pictures are looked for only on multiples of this, so a large one goes between 121 and 150
// frames after its last use.
constexpr std::uint64_t kIdleCheckFrames = 30;
// At four bytes a texel, a 512 x 512 texture is exactly 1048576 bytes and already counts as large;
// smaller ones are kept however long they idle.
constexpr long kIdleBytes = 1L << 20;

// A null texture or a failed query counts as 0 bytes, so ReleaseIdlePictures passes over it.
long TextureBytes(SDL_Texture* texture) {
    int w = 0, h = 0;
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return 0;
    return static_cast<long>(w) * h * 4;
}

// Rounds to the nearest step instead of cutting off: 0.5 becomes 127.5 and then 128.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * kChannelMax));
}

SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

SDL_FRect ToSdl(const Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

/// True when every pixel of a 32-bit surface with alpha is fully opaque.
bool Opaque(const SDL_Surface& s) {
    // The loop below reads whole 32-bit words, so other pixel sizes are turned away first. A
    // surface without an alpha mask also gives false and is then drawn with blending.
    if (s.format->BytesPerPixel != 4 || s.format->Amask == 0) return false;
    for (int y = 0; y < s.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const unsigned char*>(s.pixels) + y * s.pitch);
        for (int x = 0; x < s.w; ++x)
            if ((row[x] & s.format->Amask) != s.format->Amask) return false;
    }
    return true;
}

/// Reverses the columns and/or rows of a 32-bit surface's rectangle in place.
void Mirror(SDL_Surface& s, const SDL_Rect& r, bool flipX, bool flipY) {
    auto* pixels = static_cast<unsigned char*>(s.pixels);
    auto row = [&](int y) { return reinterpret_cast<Uint32*>(pixels + y * s.pitch) + r.x; };
    if (flipX) {
        for (int y = r.y; y < r.y + r.h; ++y) std::reverse(row(y), row(y) + r.w);
    }
    if (flipY) {
        // Only half the rows are walked, as each swap settles two of them. With 5 rows, 0 trades
        // with 4 and 1 with 3, and the middle one stays.
        for (int i = 0; i < r.h / 2; ++i) std::swap_ranges(row(r.y + i), row(r.y + i) + r.w, row(r.y + r.h - 1 - i));
    }
}

SDL_Rect Outward(const Rect& r) {
    const int x0 = static_cast<int>(std::floor(r.x));
    const int y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.x + r.w));
    const int y1 = static_cast<int>(std::ceil(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

namespace {
constexpr int kWarmUpCopies = 4096;  // far more draw calls than a busy frame makes
constexpr std::uint64_t kWarmUpFrame = 2;
}  // namespace

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl) {
    SDL_RendererInfo info{};
    software_ = sdl_ && SDL_GetRendererInfo(sdl_, &info) == 0 &&
                (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_Window* window = sdl_ ? SDL_RenderGetWindow(sdl_) : nullptr;
    // Without a window, or with one in another format, opaque pictures keep the ARGB8888 default.
    if (software_ && window && SDL_GetWindowPixelFormat(window) == SDL_PIXELFORMAT_RGB888)
        opaqueFormat_ = SDL_PIXELFORMAT_RGB888;
    tinted_.reserve(kTintedTextures);
}

void Renderer::WarmUpQueue() {
    // SDL keeps the commands and vertices of drawn frames for the next ones and grows them
    // when a frame draws more than any before: queueing a crowd's worth of invisible copies
    // now keeps that growth out of play.
    if (!sdl_) return;
    const TexturePtr clear(
        SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1));
    if (!clear) return;
    const std::uint32_t transparent = 0;
    SDL_UpdateTexture(clear.get(), nullptr, &transparent, sizeof transparent);
    SDL_SetTextureBlendMode(clear.get(), SDL_BLENDMODE_BLEND);
    const SDL_Rect pixel{0, 0, 1, 1};
    for (int i = 0; i < kWarmUpCopies; ++i) SDL_RenderCopy(sdl_, clear.get(), nullptr, &pixel);
    // Runs the queued copies while their texture still exists; it is destroyed when this function
    // returns.
    SDL_RenderFlush(sdl_);
}

// Members are destroyed in reverse order of declaration, so origins_, whose surfaces may lie over
// a texture's own pixels, goes before uploads_ and pictures_, which own those textures. Keep that
// order in the header.
Renderer::~Renderer() = default;

// The counter is shared by all renderers and starts at 1, so ids do not collide between them and 0
// is not handed out. Being atomic, it can be called from several threads.
std::uint64_t Renderer::NewUploadId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

void Renderer::BeginFrame() {
    ++frame_;
    if (frame_ == kWarmUpFrame) WarmUpQueue();  // after the first frame, which must be quick
    // UploadTexture sets the flag and this sweep clears it. An upload last used in frame 5 is
    // unmarked at the start of frame 6 and, if frame 6 does not ask for it, erased at the start of
    // frame 7.
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
        } else {
            Forget(it->second.texture);
            it = uploads_.erase(it);
        }
    }
    if (frame_ % kIdleCheckFrames == 0) ReleaseIdlePictures();
    // A variant last drawn in frame 100 is kept through frame 160 and erased at the start of frame
    // 161, when 100 + 60 is below the frame number.
    for (auto& [texture, origin] : origins_)
        std::erase_if(origin.variants,
                      [this](const Variant& v) { return v.usedFrame + kVariantKeepFrames < frame_; });
    // A clip left over from the previous frame would otherwise cut this one.
    SDL_RenderSetClipRect(sdl_, nullptr);
    // Read once here and used for all the frame's size decisions; a scale changed later in the
    // frame is not noticed until the next one.
    SDL_RenderGetScale(sdl_, &scale_.x, &scale_.y);
    if (scratch_.x || scratch_.y) {
        SDL_RenderFlush(sdl_);  // the last frame's copies are done before its places are reused
        scratch_.x = scratch_.y = scratch_.rowHeight = 0;
    }
}

// Empties the textures but keeps the entry with its version, so PictureTexture finds a null
// texture and makes it again on the next request.
void Renderer::ReleaseIdlePictures() {
    for (auto& [name, picture] : pictures_) {
        if (picture.usedFrame + kIdleFrames >= frame_) continue;
        for (TexturePtr* texture : {&picture.colour, &picture.grey}) {
            if (TextureBytes(texture->get()) < kIdleBytes) continue;
            // Has to come before the reset, which clears the pointer that Forget looks up. The
            // variants made from the picture go with its origin.
            Forget(*texture);
            texture->reset();
        }
    }
}

void Renderer::Clear(Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(sdl_);
}

void Renderer::FillRect(const Rect& rect, Color color) {
    // Nothing visible would come of these, so no draw call is spent on them.
    if (color.a <= 0.f || rect.w <= 0.f || rect.h <= 0.f) return;
    const SDL_Color c = ToSdl(color);
    const SDL_FRect r = ToSdl(rect);
    // Set on every call, because Clear leaves the shared draw state without blending.
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(sdl_, &r);
}

// The comparisons are strict: a quad that only touches the screen's edge from outside counts as
// off screen.
bool Renderer::OnScreen(const Rect& dest, const QuadStyle& style) const {
    Rect box = dest;
    if (style.rotation != 0.f) {
        // The rotated quad stays inside the circle through its corners around the pivot.
        const Vec2 pivot{dest.x + style.pivot.x * dest.w, dest.y + style.pivot.y * dest.h};
        // The distance from the pivot to the farthest corner. A 100 x 100 quad turning about its
        // centre reaches hypot(50, 50), about 70.7, so its box is about 141 on a side.
        const float reach =
            std::hypot(std::max(style.pivot.x, 1.f - style.pivot.x) * dest.w,
                       std::max(style.pivot.y, 1.f - style.pivot.y) * dest.h);
        box = {pivot.x - reach, pivot.y - reach, 2.f * reach, 2.f * reach};
    }
    return box.x < kScreenWidth && box.y < kScreenHeight && box.x + box.w > 0.f &&
           box.y + box.h > 0.f;
}

void Renderer::Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dest) {
    if (copyLog_) copyLog_->push_back({texture, source ? *source : SDL_Rect{}, dest});
    SDL_RenderCopyF(sdl_, texture, source, &dest);
}

// Copies that need no scaling, lie wholly inside the screen or have an empty source go to SDL as
// they are; the rest are cut down first.
void Renderer::PlainCopy(SDL_Texture* texture, const SDL_Rect* source, const Rect& dest) {
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const SDL_Rect src = source ? *source : SDL_Rect{0, 0, tw, th};
    // The size is compared in output pixels, cut to whole numbers, because that is what decides
    // whether texels map one to one.
    const bool scaled = static_cast<int>(dest.w * scale_.x) != src.w ||
                        static_cast<int>(dest.h * scale_.y) != src.h;
    const bool inside = dest.x >= 0.f && dest.y >= 0.f && dest.x + dest.w <= kScreenWidth &&
                        dest.y + dest.h <= kScreenHeight;
    if (!scaled || inside || src.w <= 0 || src.h <= 0) {
        Copy(texture, source, ToSdl(dest));
        return;
    }
    // SDL scales a copy that crosses the screen's edge whole into a temporary surface of
    // the full size first: copy only the texels that land on screen, to the screen part.
    const float x0 = std::max(dest.x, 0.f), y0 = std::max(dest.y, 0.f);
    const float x1 = std::min(dest.x + dest.w, kScreenWidth);
    const float y1 = std::min(dest.y + dest.h, kScreenHeight);
    // Texels per reference pixel, which turn distances on screen into distances in the source.
    const float sx = static_cast<float>(src.w) / dest.w, sy = static_cast<float>(src.h) / dest.h;
    // Rounded outward to whole texels. A source 100 texels wide drawn 200 wide at x = -50 has sx
    // 0.5: left is 50 * 0.5 = 25 and right is 200 * 0.5 = 100, so 75 texels are copied to x 0
    // through 150.
    const int left = static_cast<int>(std::floor((x0 - dest.x) * sx));
    const int top = static_cast<int>(std::floor((y0 - dest.y) * sy));
    const int right = std::min(static_cast<int>(std::ceil((x1 - dest.x) * sx)), src.w);
    const int bottom = std::min(static_cast<int>(std::ceil((y1 - dest.y) * sy)), src.h);
    // At least one texel each way, so that a sliver at the edge does not become an empty source.
    const SDL_Rect part{src.x + left, src.y + top, std::max(right - left, 1),
                        std::max(bottom - top, 1)};
    // The part's own place, then cut to the screen (less than a texel's worth of stretch).
    const float px0 = std::max(dest.x + static_cast<float>(left) / sx, 0.f);
    const float py0 = std::max(dest.y + static_cast<float>(top) / sy, 0.f);
    const float px1 = std::min(dest.x + static_cast<float>(left + part.w) / sx, kScreenWidth);
    const float py1 = std::min(dest.y + static_cast<float>(top + part.h) / sy, kScreenHeight);
    Copy(texture, &part, {px0, py0, px1 - px0, py1 - py0});
}

// Finds or makes the texture of this origin at exactly this size and mirroring. Null means that no
// variant can be had, and DrawTexture then goes on to its general path.
SDL_Texture* Renderer::VariantOf(Origin& origin, int width, int height, bool flipX, bool flipY) {
    for (Variant& v : origin.variants) {
        if (v.width == width && v.height == height && v.flipX == flipX && v.flipY == flipY) {
            // Renews the variant's life; without this BeginFrame would drop it although it is
            // still drawn.
            v.usedFrame = frame_;
            return v.texture.get();
        }
    }
    // Each side may be up to two screens long, but the area may not exceed one screen: 2160 x 960
    // still passes, 2160 x 961 does not.
    if (width < 1 || height < 1 || width > 2 * static_cast<int>(kScreenWidth) ||
        height > 2 * static_cast<int>(kScreenHeight) ||
        static_cast<float>(width) * static_cast<float>(height) > kScreenWidth * kScreenHeight)
        return nullptr;  // a huge one is cheaper cut to the screen each time
    SDL_Surface& from = *origin.surface;
    SurfacePtr sized = MakeArgbSurface(width, height);
    // Both the row copy and SDL's linear stretch need the same pixel format on the two sides.
    if (!sized || from.format->format != sized->format->format) return nullptr;
    // At the picture's own size only the mirroring is left to do, so the rows are copied exactly.
    // They go one at a time because the two pitches may differ.
    if (width == from.w && height == from.h) {
        for (int y = 0; y < height; ++y)
            std::memcpy(static_cast<unsigned char*>(sized->pixels) + y * sized->pitch,
                        static_cast<const unsigned char*>(from.pixels) + y * from.pitch,
                        static_cast<std::size_t>(width) * 4);
    } else if (SDL_SoftStretchLinear(&from, nullptr, sized.get(), nullptr) != 0) {
        return nullptr;
    }
    Mirror(*sized, {0, 0, width, height}, flipX, flipY);
    // Made without an entry in origins_: a variant belongs to its origin's list and is destroyed
    // along with it.
    TexturePtr texture = MakeTexture(*sized);
    if (!texture) return nullptr;
    origin.variants.push_back({std::move(texture), width, height, flipX, flipY, frame_});
    // Later growth of the vector moves the entries but not the SDL textures, so the pointer holds
    // until the variant is erased.
    return origin.variants.back().texture.get();
}

// On success `where` names the place to copy from, which stays untouched at least until the
// scratch texture fills up or a new frame begins. On false the caller has to draw some other way.
bool Renderer::ResizeIntoScratch(const Origin& origin, const SDL_Rect* part, int width,
                                 int height, bool flipX, bool flipY, SDL_Rect& where) {
    if (width < 1 || height < 1 || width > kScratchSide || height > kScratchSide) return false;
    Scratch& s = scratch_;
    // Made on the first use. The lock serves only to learn where the pixels lie, so that a surface
    // can be laid over them.
    if (!s.texture) {
        s.texture.reset(SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STREAMING, kScratchSide, kScratchSide));
        void* pixels = nullptr;
        int pitch = 0;
        if (!s.texture || SDL_LockTexture(s.texture.get(), nullptr, &pixels, &pitch) != 0) {
            // Leaves no half-made scratch behind, so the next call tries again from the start.
            s.texture.reset();
            return false;
        }
        SDL_UnlockTexture(s.texture.get());
        // A software texture's pixels stay where they are for its whole life.
        s.surface.reset(SDL_CreateRGBSurfaceWithFormatFrom(pixels, kScratchSide, kScratchSide, 32,
                                                           pitch, SDL_PIXELFORMAT_ARGB8888));
        SDL_SetTextureScaleMode(s.texture.get(), SDL_ScaleModeLinear);
    }
    if (!s.surface || origin.surface->format->format != s.surface->format->format) return false;
    // The shelf is full, so the next one starts below its tallest picture. After pictures of 300 x
    // 200 and 300 x 250, a third 300 wide would end at 900, past 768, and goes to x 0, y 250.
    if (s.x + width > kScratchSide) {
        s.x = 0;
        s.y += s.rowHeight;
        s.rowHeight = 0;
    }
    if (s.y + height > kScratchSide) {
        SDL_RenderFlush(sdl_);  // copies still queued read the places about to be reused
        s.x = s.y = s.rowHeight = 0;
    }
    where = {s.x, s.y, width, height};
    void* pixels = nullptr;
    int pitch = 0;
    // The returned pointer is not used: the stretch writes through the scratch surface, which
    // covers the same memory.
    if (SDL_LockTexture(s.texture.get(), &where, &pixels, &pitch) != 0) return false;
    const int stretched = SDL_SoftStretchLinear(origin.surface, part, s.surface.get(), &where);
    Mirror(*s.surface, where, flipX, flipY);
    SDL_UnlockTexture(s.texture.get());
    // The position has not moved yet, so after a failure the next picture simply takes this place.
    if (stretched != 0) return false;
    s.x += width;
    s.rowHeight = std::max(s.rowHeight, height);
    return true;
}

// Returns false when it has drawn nothing, so that DrawTexture carries on with SDL's own copy.
bool Renderer::CopyPartScaled(const Origin& origin, const SDL_Rect& part, const Rect& dest,
                              const QuadStyle& style, SDL_Color tint) {
    // SDL scales a tinted or blended part of a texture through temporary surfaces of the
    // whole texture's size, every draw; stretched into the scratch texture first, the copy
    // to the target is one to one.
    const SDL_FRect to = ToSdl(dest);
    const int w = static_cast<int>(dest.w * scale_.x), h = static_cast<int>(dest.h * scale_.y);
    if (w == part.w && h == part.h && !style.flipX && !style.flipY) return false;  // no scaling
    const SDL_Rect inside{0, 0, origin.surface->w, origin.surface->h};
    SDL_Rect clipped{};
    if (!SDL_IntersectRect(&part, &inside, &clipped)) return false;
    // A part that reaches past the picture's edge, as rounding outward can make it, is left to
    // SDL, since the stretch must read only real pixels.
    if (clipped.w != part.w || clipped.h != part.h) return false;
    SDL_Rect where{};
    if (!ResizeIntoScratch(origin, &part, w, h, style.flipX, style.flipY, where)) return false;
    SDL_Texture* scratch = scratch_.texture.get();
    SDL_SetTextureBlendMode(scratch, SDL_BLENDMODE_BLEND);
    Modulate(scratch, tint);
    Copy(scratch, &where, to);
    return true;
}

void Renderer::DrawTexture(SDL_Texture* texture, const Rect& dest, const QuadStyle& style) {
    // An empty or fully transparent quad ends here, before any texture state changes or variants
    // are made.
    if (!texture || style.tint.a <= 0.f || dest.w <= 0.f || dest.h <= 0.f) return;
    if (!OnScreen(dest, style)) return;
    const SDL_Color c = ToSdl(style.tint);
    SDL_Rect src{};
    if (style.source) src = Outward(*style.source);
    const SDL_Rect* srcPtr = style.source ? &src : nullptr;
    const bool mirrored = style.flipX || style.flipY;
    // Textures that this renderer did not record are not found here; they skip the resizing paths
    // and keep the blend mode they came with.
    const auto origin = origins_.find(texture);
    // Blending can be left out only if both the picture and the tint are opaque: a solid picture
    // drawn at alpha 128 still has to mix with what lies behind it.
    const bool opaque = origin != origins_.end() && origin->second.opaque && c.a == kOpaque;
    if (style.rotation == 0.f && software_ && !style.source && origin != origins_.end()) {
        const int w = static_cast<int>(dest.w * scale_.x), h = static_cast<int>(dest.h * scale_.y);
        const SDL_Surface& from = *origin->second.surface;
        // An opaque picture stretches straight into the target without a temporary one.
        const bool resized = w != from.w || h != from.h;
        Origin& o = origin->second;
        // A size seen twice running is taken as settled and earns a variant, while a changing one
        // goes through the scratch texture. Widths 101, 102, 103, 103 use the scratch three times
        // and a variant for the fourth. The size is remembered per texture, so one picture drawn
        // at two sizes in turn counts as changing.
        const bool steady = w == o.lastWidth && h == o.lastHeight;
        o.lastWidth = w;
        o.lastHeight = h;
        if (mirrored || (resized && !opaque)) {
            SDL_Texture* copyFrom = nullptr;
            SDL_Rect where{};
            // Mirroring at the picture's own size goes straight to a variant, since that size is
            // not an animated one.
            if (steady || !resized) {
                copyFrom = VariantOf(o, w, h, style.flipX, style.flipY);
            } else if (ResizeIntoScratch(o, nullptr, w, h, style.flipX, style.flipY, where)) {
                copyFrom = scratch_.texture.get();
            }
            if (copyFrom) {
                SDL_SetTextureBlendMode(copyFrom, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                Modulate(copyFrom, c);
                // `where` is filled in only by the scratch path; for a variant its width is still
                // 0 and the whole texture is copied.
                Copy(copyFrom, where.w > 0 ? &where : nullptr, ToSdl(dest));
                return;
            }
        }
    }
    if (style.rotation == 0.f && software_ && style.source && origin != origins_.end() &&
        CopyPartScaled(origin->second, src, dest, style, c))
        return;
    if (origin != origins_.end())
        SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Set before every copy, because the texture still carries the tint of whichever draw used it
    // last.
    Modulate(texture, c);
    if (style.rotation == 0.f && !mirrored) {
        PlainCopy(texture, srcPtr, dest);
        return;
    }
    const SDL_FRect dst = ToSdl(dest);
    const int flip =
        (style.flipX ? SDL_FLIP_HORIZONTAL : 0) | (style.flipY ? SDL_FLIP_VERTICAL : 0);
    // This path does not go through Copy, so it makes its own entry in the log.
    if (copyLog_) copyLog_->push_back({texture, src, dst});
    // SDL expects the centre of rotation relative to the destination's corner, not to the screen.
    const SDL_FPoint centre{style.pivot.x * dest.w, style.pivot.y * dest.h};
    SDL_RenderCopyExF(sdl_, texture, srcPtr, &dst, static_cast<double>(style.rotation), &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

void Renderer::Modulate(SDL_Texture* texture, SDL_Color tint) {
    if (software_) {
        // The bitwise AND is 255 only when all four channels are 255.
        const bool plain = (tint.r & tint.g & tint.b & tint.a) == kOpaque;
        if (!plain) tinted_.insert(texture);
        // Untinted textures that were never tinted keep the full 255. One faded to alpha 128 is
        // remembered, so its later full draws use 254 and do not cross back to full.
        if (!plain || tinted_.count(texture) != 0) {
            constexpr Uint8 kHair = kOpaque - 1;
            tint = {std::min(tint.r, kHair), std::min(tint.g, kHair), std::min(tint.b, kHair),
                    std::min(tint.a, kHair)};
        }
    }
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
}

// True means that a texture was found, even if the quad then turns out to be off screen or
// transparent and nothing is drawn.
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
    // Clearing keeps the vector's capacity, so meshes of a steady size stop allocating after the
    // first.
    meshScratch_.clear();
    for (const MeshVertex& v : triangles)
        meshScratch_.push_back({{v.position.x, v.position.y}, c, {v.uv.x, v.uv.y}});
    // The tint travels in the vertices here. A modulation left on the texture by an earlier
    // DrawTexture would be multiplied in as well, so it is put back to full.
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    // Matters for meshes without a texture; a textured one blends by its texture's own mode.
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(sdl_, texture, meshScratch_.data(), static_cast<int>(meshScratch_.size()),
                       nullptr, 0);
}

void Renderer::SetClip(const std::optional<Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(sdl_, nullptr);
        return;
    }
    // Rounded outward so that pixels partly inside the clip are still drawn.
    const SDL_Rect r = Outward(*clip);
    SDL_RenderSetClipRect(sdl_, &r);
}

TexturePtr Renderer::MakeTexture(SDL_Surface& surface) const {
    ++texturesMade_;
    TexturePtr texture(SDL_CreateTextureFromSurface(sdl_, &surface));
    if (!texture) {
        log::Error(std::string("Render: cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

TexturePtr Renderer::MakeTracked(SDL_Surface& surface, bool scanOpacity) {
    TexturePtr texture = MakeTexture(surface);
    if (texture) {
        Origin& origin = origins_[texture.get()];
        // SDL may hand out the address of a destroyed texture again, so whatever is recorded under
        // this key is replaced by a fresh origin.
        origin = Origin{};
        origin.surface = &surface;
        // The scan reads up to every pixel, once per texture. Uploads skip it and are therefore
        // drawn with blending.
        origin.opaque = scanOpacity && Opaque(surface);
    }
    return texture;
}

TexturePtr Renderer::MakeSelfOrigin(const SDL_Surface& surface) {
    // Only the software renderer keeps a texture's pixels at a fixed, readable address after the
    // unlock, and the rest of this function depends on that.
    if (!software_ || surface.format->format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
    // An opaque picture in the target's own format is stretched straight into it; in any
    // other format SDL first copies the whole texture into a temporary one, every draw.
    // Both formats lay a pixel out alike, so the same bytes serve the origin below.
    const bool opaque = Opaque(surface);
    TexturePtr texture(SDL_CreateTexture(sdl_, opaque ? opaqueFormat_ : std::uint32_t{SDL_PIXELFORMAT_ARGB8888},
                                         SDL_TEXTUREACCESS_STREAMING, surface.w, surface.h));
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, surface.pixels, surface.pitch) != 0)
        return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) return nullptr;
    SDL_UnlockTexture(texture.get());
    // A software texture's pixels stay where they are for its whole life.
    SurfacePtr own(SDL_CreateRGBSurfaceWithFormatFrom(pixels, surface.w, surface.h, 32, pitch,
                                                      SDL_PIXELFORMAT_ARGB8888));
    if (!own) return nullptr;
    ++texturesMade_;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    Origin& origin = origins_[texture.get()];
    origin = Origin{};
    // Taken before the move below, which empties `own`. The surface does not own the pixels under
    // it, so it must not be used after the texture is gone.
    origin.surface = own.get();
    origin.opaque = opaque;
    origin.own = std::move(own);
    return texture;
}

// Drops the source record and all variants made from it; the texture itself is left to its owner.
// Null is accepted, so callers need not check for a picture that was never made.
void Renderer::Forget(const TexturePtr& texture) {
    if (texture) origins_.erase(texture.get());
}

SDL_Texture* Renderer::PictureTexture(std::string_view name, bool grey) {
    const std::uint64_t version = Art::Version(name);
    auto it = pictures_.find(name);
    // Version 0 stands for an unknown name. The insert succeeds only the first time, which limits
    // the warning to one per name.
    if (version == 0) {
        if (warned_.insert(std::string(name)).second)
            log::Warning("Render: no picture named '" + std::string(name) + "'");
        return nullptr;
    }
    if (it == pictures_.end()) it = pictures_.emplace(std::string(name), Picture{}).first;
    Picture& picture = it->second;
    picture.usedFrame = frame_;
    // The picture has changed since its textures were made, so both colour and grey go, and only
    // the one asked for is made again now.
    if (picture.version != version) {
        Forget(picture.colour);
        Forget(picture.grey);
        // Assigning a fresh Picture destroys the old textures, hence the Forget calls before it.
        picture = Picture{nullptr, nullptr, version, frame_};
    }
    TexturePtr& texture = grey ? picture.grey : picture.colour;
    if (!texture) {
        SDL_Surface* surface = waitForArt_ ? Art::Surface(name, grey) : Art::TrySurface(name, grey);
        if (surface) {
            // A texture that is its own origin holds a copy of the pixels, so the painted surface
            // can be released. The tracked fallback keeps pointing at that surface, which is why
            // it is not released then.
            texture = MakeSelfOrigin(*surface);
            if (texture)
                Art::Release(name);  // painted again should anything ask for it
            else
                texture = MakeTracked(*surface, true);
        }
    }
    // Still null when there was no surface to use or no texture could be made; the next request
    // tries again.
    return texture.get();
}

// For an id already known the surface is not looked at, which is why changed content needs a new
// id.
SDL_Texture* Renderer::UploadTexture(std::uint64_t id, SDL_Surface& surface) {
    auto it = uploads_.find(id);
    // The entry starts unmarked, and the line after it marks new and old ones alike, so an upload
    // survives the next BeginFrame.
    if (it == uploads_.end())
        it = uploads_.emplace(id, Upload{MakeTracked(surface, false), false}).first;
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
    // The viewport is in logical units, and the scale turns it into output pixels: 1080 x 1920 at
    // 0.5 gives 540 x 960. The minimum keeps a rounded-up size within the pixels that were read.
    const int w = std::min(outW, static_cast<int>(std::lround(static_cast<float>(view.w) * sx)));
    const int h = std::min(outH, static_cast<int>(std::lround(static_cast<float>(view.h) * sy)));
    SurfacePtr full(SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_RGB888));
    if (!full || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, full->pixels,
                                      full->pitch) != 0) {
        log::Error("Render: screenshot '" + pngPath + "' failed to read pixels: " + SDL_GetError());
        return false;
    }
    // At least one pixel each way, so that an empty view still gives a valid surface.
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32,
                                                   SDL_PIXELFORMAT_RGB888));
    if (!shot) {
        log::Error("Render: screenshot '" + pngPath + "' failed: " + SDL_GetError());
        return false;
    }
    // The pixels read start at the buffer's top left corner wherever the view lies in the window,
    // so the cut starts at 0, 0.
    const SDL_Rect area{0, 0, shot->w, shot->h};
    SDL_SetSurfaceBlendMode(full.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(full.get(), &area, shot.get(), nullptr);
    if (const std::string problem = SavePng(*shot, pngPath); !problem.empty()) {
        log::Error("Render: screenshot '" + pngPath + "' could not be written: " + problem);
        return false;
    }
    return true;
}

}  // namespace engine
