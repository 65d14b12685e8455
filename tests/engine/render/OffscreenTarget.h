#pragma once
// A 1080 x 1920 software-rendered surface for drawing tests.
#include <SDL.h>

#include <memory>

#include "engine/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlPtr.h"

namespace engine::testing {

class OffscreenTarget {
  public:
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 1920;

    OffscreenTarget()
        : surface_(MakeArgbSurface(kWidth, kHeight)),
          sdl_(surface_ ? SDL_CreateSoftwareRenderer(surface_.get()) : nullptr),
          renderer_(std::make_unique<Renderer>(sdl_)) {}
    ~OffscreenTarget() {
        renderer_.reset();  // its textures go before the SDL renderer
        if (sdl_) SDL_DestroyRenderer(sdl_);
    }
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    [[nodiscard]] bool ok() const { return sdl_ != nullptr; }
    [[nodiscard]] Renderer& renderer() { return *renderer_; }
    [[nodiscard]] SDL_Renderer* sdl() const { return sdl_; }

    /// The pixel at (x, y) as a colour with channels 0..1.
    [[nodiscard]] Color Pixel(int x, int y) const {
        const auto* row = static_cast<const unsigned char*>(surface_->pixels) + y * surface_->pitch;
        const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
        Uint8 r = 0, g = 0, b = 0, a = 0;
        SDL_GetRGBA(p, surface_->format, &r, &g, &b, &a);
        auto f = [](Uint8 v) { return static_cast<float>(v) / 255.f; };
        return {f(r), f(g), f(b), f(a)};
    }

  private:
    SurfacePtr surface_;
    SDL_Renderer* sdl_;
    std::unique_ptr<Renderer> renderer_;
};

/// True when two colours differ by at most tol on every channel (alpha ignored).
[[nodiscard]] inline bool Near(Color a, Color b, float tol = 0.03f) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

}  // namespace engine::testing
