/*
 * Implements Backend without a window: drawing goes through SDL's software renderer into an
 * in-memory surface of the reference size. Time is virtual and Present does nothing, so no frame
 * waits for a clock or display. MakeHeadlessBackend hands out an object only once Init has
 * succeeded.
 */
#include <SDL.h>

#include "app/shell/Backend.h"
#include "engine/AppLifecycle.h"
#include "engine/Input.h"
#include "engine/Log.h"

namespace app {

namespace {
constexpr float kVirtualFrame = 1.f / 60.f;

class HeadlessBackend final : public Backend {
  public:
    bool Init() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kReferenceWidth, kReferenceHeight, 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
        if (!surface_) return Fail("cannot make the offscreen surface");
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (!renderer_) return Fail("cannot make the software renderer");
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return true;
    }
    // The renderer draws into the surface, so it goes first. The null tests cover an Init that
    // stopped halfway.
    ~HeadlessBackend() override {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    SDL_Renderer* renderer() const override { return renderer_; }
    // Empties the queue each time; events other than quit are dropped and input is left untouched.
    void PumpEvents(engine::Input&, engine::AppLifecycle& lifecycle) override {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) lifecycle.Quit();
    }
    // Sixty calls advance the game by one second, however long they really take.
    float NextFrameStep() override { return kVirtualFrame; }
    bool drawsEveryFrame() const override { return false; }
    void Present() override {}

  private:
    static bool Fail(const char* what) {
        engine::log::Error(std::string("Headless: ") + what + ": " + SDL_GetError());
        return false;
    }
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};
}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend() {
    auto backend = std::make_unique<HeadlessBackend>();
    if (!backend->Init()) return nullptr;
    return backend;
}

}  // namespace app
