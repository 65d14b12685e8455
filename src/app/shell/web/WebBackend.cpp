// The browser page: the canvas is the window. Frames come from the page's animation frame
// (no vertical sync switching, no sleeping), the canvas follows the page's size and
// rotation, and a hidden tab is the app's pause, during which no frame runs.
#include <SDL.h>
#include <emscripten/html5.h>

#include <optional>
#include <string>

#include "app/shell/Backend.h"
#include "app/shell/CommandLine.h"
#include "app/data/GameData.h"
#include "app/shell/WindowEvents.h"
#include "engine/AppLifecycle.h"
#include "engine/Input.h"
#include "engine/Log.h"

namespace app {

namespace {
constexpr float kFirstFrame = 1.f / 60.f;
constexpr const char* kCanvas = "#canvas";

class WebBackend final : public Backend {
  public:
    ~WebBackend() override {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }

    bool Init() {
        // The page sizes the canvas with CSS; the window takes that size and keeps following
        // it (SDL resizes the drawing buffer, at the device's pixel ratio, on every change).
        double cssW = kReferenceWidth / 2.0, cssH = kReferenceHeight / 2.0;
        emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
        window_ = SDL_CreateWindow("Chomp Arena", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                   static_cast<int>(cssW), static_cast<int>(cssH),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) return Fail("cannot open the canvas");
        events_.emplace(window_);
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer_) return Fail("cannot make a renderer");
        SDL_RenderSetLogicalSize(renderer_, kReferenceWidth, kReferenceHeight);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return true;
    }

    SDL_Renderer* renderer() const override { return renderer_; }
    bool drawsEveryFrame() const override { return true; }

    void PumpEvents(engine::Input& input, engine::AppLifecycle& lifecycle) override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) events_->Handle(e, input, lifecycle);
    }

    bool Idle(engine::Input& input, engine::AppLifecycle& lifecycle) override {
        if (!lifecycle.paused()) return false;
        PumpEvents(input, lifecycle);
        return lifecycle.paused() && !lifecycle.quitRequested();
    }

    float NextFrameStep() override {
        const Uint64 now = SDL_GetPerformanceCounter();
        const float step =
            first_ ? kFirstFrame
                   : static_cast<float>(static_cast<double>(now - last_) /
                                        static_cast<double>(SDL_GetPerformanceFrequency()));
        first_ = false;
        last_ = now;
        return step;
    }

    void Present() override { SDL_RenderPresent(renderer_); }

  private:
    static bool Fail(const char* what) {
        engine::log::Error(std::string("Page: ") + what + ": " + SDL_GetError());
        return false;
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::optional<WindowEvents> events_;
    Uint64 last_ = 0;
    bool first_ = true;
};
}  // namespace

std::string DisplayProblem(const char* sdlError) {
    // The page's canvas is the display; only SDL itself can fail to take it.
    if (!sdlError) return {};
    return std::string("cannot draw in the page: ") + sdlError;
}

std::unique_ptr<Backend> MakeWindowBackend(const Options& /*options*/,
                                           const DisplayData& /*display*/) {
    auto backend = std::make_unique<WebBackend>();
    if (!backend->Init()) return nullptr;
    return backend;
}

}  // namespace app
