#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "app/shell/Backend.h"
#include "app/shell/CommandLine.h"
#include "app/data/GameData.h"
#include "app/scene/KeyMap.h"
#include "app/content/art/AppIconArt.h"
#include "engine/AppLifecycle.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "platform/audio/AudioManager.h"
#include "platform/device/FrameRate.h"

namespace app {

namespace {
constexpr float kDisplayShare = 0.85f;  // default window height as a share of the display
constexpr int kFallbackHeight = 960;
constexpr float kFirstFrame = 1.f / 60.f;
constexpr std::int64_t kMousePointer = 0;
constexpr std::int64_t kFirstFingerId = 1000;  // apart from the mouse and the QA pointer
constexpr int kWindowIconPx = 256;
constexpr float kRumbleFull = 0xffff;
constexpr int kOwnMappingBytes = 128 * 1024;  // the allocator's own default, kept fixed

struct PadCloser {
    void operator()(SDL_GameController* pad) const { SDL_GameControllerClose(pad); }
};
using PadPtr = std::unique_ptr<SDL_GameController, PadCloser>;

class WindowBackend final : public Backend {
  public:
    WindowBackend(const Options& o, const DisplayData& d) : options_(o), display_(d) {}
    ~WindowBackend() override {
        pads_.clear();
        if (padsStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }

    bool Init() {
        const auto [w, h] = WindowSize();
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow("Chomp Arena", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                   h, flags);
        if (!window_) return Fail("cannot open the window");
        const Uint32 vsync = display_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
        if (!renderer_) {
            engine::log::Warning(std::string("Window: no accelerated renderer (") + SDL_GetError() +
                                 "), drawing in software");
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!renderer_) return Fail("cannot make a renderer");
        // Letterboxed 9:16 at the renderer's output size; SDL maps pointer input to it too.
        SDL_RenderSetLogicalSize(renderer_, kReferenceWidth, kReferenceHeight);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        hasVsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        last_ = SDL_GetPerformanceCounter();
        return true;
    }

    SDL_Renderer* renderer() const override { return renderer_; }
    bool drawsEveryFrame() const override { return true; }

    void PumpEvents(engine::Input& input, engine::AppLifecycle& lifecycle) override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) Handle(e, input, lifecycle);
        while (lifecycle.paused() && !lifecycle.quitRequested() && SDL_WaitEvent(&e))
            Handle(e, input, lifecycle);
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

    void Present() override {
        // What the first frame can do without waits for the second: painting the icon alone
        // takes longer than a bare SDL window's first frame.
        if (presents_++ == 1) FinishStartUp();
        SDL_RenderPresent(renderer_);
        FollowFrameRateRequest();
        if (hasVsync_) return;
        const int asked = platform::FrameRate::targetFrameRate();
        const double frame = 1.0 / (asked > 0 ? asked : display_.targetFrameRate);
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - last_) /
                             static_cast<double>(SDL_GetPerformanceFrequency());
        if (spent < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000.0));
    }

    void RumblePad(float strength, int milliseconds) override {
        const auto pad = pads_.find(lastPad_);
        if (pad == pads_.end()) return;
        const auto level = static_cast<Uint16>(std::clamp(strength, 0.f, 1.f) * kRumbleFull);
        SDL_GameControllerRumble(pad->second.get(), level, level,
                                 static_cast<Uint32>(std::max(milliseconds, 0)));
    }

  private:
    void FinishStartUp() {
        if (const engine::SurfacePtr icon = PaintAppIcon(kWindowIconPx))
            SDL_SetWindowIcon(window_, icon.get());
        StartPads();
    }

    void StartPads() {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            engine::log::Info(std::string("Window: no gamepad support (") + SDL_GetError() + ")");
            return;
        }
        padsStarted_ = true;
        // Pads plugged in already arrive as "added" events too.
    }

    void AddPad(int deviceIndex) {
        if (!SDL_IsGameController(deviceIndex)) return;
        SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
        if (!pad) return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        const char* name = SDL_GameControllerName(pad);
        engine::log::Info(std::string("Window: gamepad ") + (name ? name : "connected"));
        pads_[id] = PadPtr(pad);
    }

    void HandlePad(const SDL_Event& e, engine::Input& input) {
        switch (e.type) {
            case SDL_CONTROLLERDEVICEADDED:
                AddPad(e.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                pads_.erase(e.cdevice.which);
                input.ReleaseKeys();
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                lastPad_ = e.cbutton.which;
                if (const auto key =
                        PadButtonFor(static_cast<SDL_GameControllerButton>(e.cbutton.button)))
                    input.PushKey(*key, e.type == SDL_CONTROLLERBUTTONDOWN,
                                  engine::Device::Gamepad);
                break;
            case SDL_CONTROLLERAXISMOTION:
                lastPad_ = e.caxis.which;
                stick_.Axis(static_cast<SDL_GameControllerAxis>(e.caxis.axis), e.caxis.value,
                            input);
                break;
            default:
                break;
        }
    }

    /// The game may turn vertical sync off (and pace by its frame rate instead); the data
    /// file's vsync setting stays the upper bound.
    void FollowFrameRateRequest() {
        if (vsyncFixed_) return;
        const bool want = display_.vsync && platform::FrameRate::vSyncCount() > 0;
        if (want == hasVsync_) return;
        if (SDL_RenderSetVSync(renderer_, want ? 1 : 0) == 0) {
            hasVsync_ = want;
        } else {
            vsyncFixed_ = true;  // this renderer cannot switch: keep what it does
            engine::log::Warning(std::string("Window: vertical sync stays as it is: ") +
                                 SDL_GetError());
        }
    }

    struct Size {
        int w, h;
    };
    Size WindowSize() const {
        if (options_.windowWidth > 0) return {options_.windowWidth, options_.windowHeight};
        SDL_Rect usable{};
        int h = kFallbackHeight;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0)
            h = static_cast<int>(static_cast<float>(usable.h) * kDisplayShare);
        return {h * kReferenceWidth / kReferenceHeight, h};
    }

    static bool Fail(const char* what) {
        engine::log::Error(std::string("Window: ") + what + ": " + SDL_GetError());
        return false;
    }

    void ToggleFullscreen() {
        const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }

    static void SetBackground(bool background, engine::AppLifecycle& lifecycle) {
        if (background == lifecycle.paused()) return;
        if (auto* audio = platform::AudioManager::Instance()) audio->SetPaused(background);
        lifecycle.SetPaused(background);
    }

    void HandleWindow(const SDL_WindowEvent& w, engine::AppLifecycle& lifecycle) {
        switch (w.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                SetBackground(true, lifecycle);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_EXPOSED:
                SetBackground(false, lifecycle);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                lifecycle.focus.Raise(false);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                lifecycle.focus.Raise(true);
                break;
            default:
                break;
        }
    }

    void HandleKey(const SDL_KeyboardEvent& k, engine::Input& input) {
        const SDL_Keycode key = k.keysym.sym;
        const bool down = k.type == SDL_KEYDOWN;
        const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
        if (down && k.repeat == 0 &&
            (key == SDLK_F11 || (enter && (k.keysym.mod & KMOD_ALT))))
            ToggleFullscreen();
        if (k.repeat != 0) return;
        if (const auto mapped = KeyFor(key, k.keysym.mod))
            input.PushKey(*mapped, down, engine::Device::Keyboard);
    }

    void Handle(const SDL_Event& e, engine::Input& input, engine::AppLifecycle& lifecycle) {
        using Action = engine::PointerEvent::Action;
        switch (e.type) {
            case SDL_QUIT:
                lifecycle.Quit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND:
                SetBackground(true, lifecycle);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetBackground(false, lifecycle);
                break;
            case SDL_WINDOWEVENT:
                // Keys held while the window loses the keyboard never send their release.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.ReleaseKeys();
                HandleWindow(e.window, lifecycle);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                HandleKey(e.key, input);
                break;
            case SDL_CONTROLLERDEVICEADDED:
            case SDL_CONTROLLERDEVICEREMOVED:
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
            case SDL_CONTROLLERAXISMOTION:
                HandlePad(e, input);
                break;
            // Touch arrives twice (as touch and as a synthetic mouse); keep the touch.
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
                input.Push({mouseDown_ ? Action::Down : Action::Up,
                            kMousePointer,
                            {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
                input.Push({Action::Move,
                            kMousePointer,
                            {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                PushFinger(e.tfinger, input);
                break;
            default:
                break;
        }
    }

    static void PushFinger(const SDL_TouchFingerEvent& f, engine::Input& input) {
        using Action = engine::PointerEvent::Action;
        const Action action = f.type == SDL_FINGERDOWN ? Action::Down
                              : f.type == SDL_FINGERUP ? Action::Up
                                                       : Action::Move;
        // With a logical size set, SDL gives finger positions normalised to the letterbox.
        const engine::Vec2 p{std::clamp(f.x, 0.f, 1.f) * kReferenceWidth,
                             std::clamp(f.y, 0.f, 1.f) * kReferenceHeight};
        input.Push({action, static_cast<std::int64_t>(f.fingerId) + kFirstFingerId, p});
    }

    const Options& options_;
    const DisplayData& display_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Uint64 last_ = 0;
    bool first_ = true;
    int presents_ = 0;
    bool hasVsync_ = false;
    bool vsyncFixed_ = false;
    bool mouseDown_ = false;
    bool padsStarted_ = false;
    std::map<SDL_JoystickID, PadPtr> pads_;
    SDL_JoystickID lastPad_ = -1;
    PadStick stick_;
};
std::string EnvText(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(name) + "='" + value + "'" : std::string(name) + " unset";
}
}  // namespace

std::string DisplayProblem(const char* sdlError) {
    // Without a display SDL falls back to drivers that draw nowhere; only take them when
    // they were asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool nowhere = driver && (std::strcmp(driver, "offscreen") == 0 ||
                                    std::strcmp(driver, "dummy") == 0);
    const bool askedForIt = asked && driver && std::strcmp(asked, driver) == 0;
    if (!sdlError && driver && (!nowhere || askedForIt)) return {};
    std::string why = "cannot open a window: no display could be opened (" + EnvText("DISPLAY") +
                      ", " + EnvText("WAYLAND_DISPLAY");
    if (sdlError) why += std::string("; ") + sdlError;
    return why + "); use --headless to run without a window";
}

std::unique_ptr<Backend> MakeWindowBackend(const Options& options, const DisplayData& display) {
    // Big blocks (pictures being painted, cues being made, surfaces let go once a texture
    // holds the picture) go back to the system when freed instead of staying resident.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    auto backend = std::make_unique<WindowBackend>(options, display);
    if (!backend->Init()) return nullptr;
    return backend;
}

}  // namespace app
