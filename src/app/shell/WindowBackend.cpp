/*
 * Opens the desktop window and renderer, feeds SDL events to the game and paces its frames. Events
 * go first to the gamepad handling and then to the shared window events; NextFrameStep stamps the
 * time, and Present shows the picture and sleeps off the rest of the frame when vertical sync
 * isn't doing the pacing. Both use that one time stamp, so NextFrameStep has to run before each
 * Present. MakeWindowBackend hands out a backend only after Init succeeded, and DisplayProblem
 * words the reason when there is no usable display.
 */
#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/shell/Backend.h"
#include "app/shell/CommandLine.h"
#include "app/data/GameData.h"
#include "app/scene/KeyMap.h"
#include "app/shell/WindowEvents.h"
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
    // Pads are closed while their subsystem still runs, and the renderer goes before the window it
    // draws to. The handles are tested because Init may have stopped half way, and then this
    // cleans up what was made.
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
        events_.emplace(window_);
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
        // Vertical sync was only a request, and the software fallback doesn't ask for it, so the
        // renderer's own flags decide whether Present has to sleep.
        hasVsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        last_ = SDL_GetPerformanceCounter();
        return true;
    }

    SDL_Renderer* renderer() const override { return renderer_; }
    bool drawsEveryFrame() const override { return true; }

    void PumpEvents(engine::Input& input, engine::AppLifecycle& lifecycle) override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) Handle(e, input, lifecycle);
        // While the app is paused this blocks in SDL_WaitEvent instead of returning, so no frame
        // runs until an event resumes or quits the app, or the wait itself fails.
        while (lifecycle.paused() && !lifecycle.quitRequested() && SDL_WaitEvent(&e))
            Handle(e, input, lifecycle);
    }

    /// Pads are the desktop's; everything else is read as the page reads it.
    void Handle(const SDL_Event& e, engine::Input& input, engine::AppLifecycle& lifecycle) {
        HandlePad(e, input);
        events_->Handle(e, input, lifecycle);
    }

    float NextFrameStep() override {
        const Uint64 now = SDL_GetPerformanceCounter();
        // The first call has no earlier frame to measure from, so it reports a sixtieth of a
        // second rather than the time since Init.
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
        // Comes before the test below, so a switch of vertical sync already decides whether this
        // same frame sleeps.
        FollowFrameRateRequest();
        if (hasVsync_) return;
        const int asked = platform::FrameRate::targetFrameRate();
        const double frame = 1.0 / (asked > 0 ? asked : display_.targetFrameRate);
        // last_ was stamped by NextFrameStep, so this covers the work done since then. At 50
        // frames a second a frame lasts 20 ms; with 12.5 ms spent, 7.5 ms are left, cut to 7
        // because SDL_Delay takes whole milliseconds. A late frame gets no delay.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - last_) /
                             static_cast<double>(SDL_GetPerformanceFrequency());
        if (spent < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000.0));
    }

    void RumblePad(float strength, int milliseconds) override {
        // Only the pad that last sent a button or axis event rumbles. If none has yet, or that pad
        // was unplugged since, the map has no entry and nothing happens.
        const auto pad = pads_.find(lastPad_);
        if (pad == pads_.end()) return;
        // Clamping first keeps the cast within 16 bits: 0.5 becomes 32767, and 3.0 counts as 1.0,
        // which is 65535.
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

    // Failing here isn't fatal: the game goes on without pads, and padsStarted_ stays false so the
    // destructor doesn't quit a subsystem that never started.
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
        // The "added" event carries a device index, but the removal, button and axis events carry
        // the instance id, so the map is keyed by the latter.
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
                // A button held while the pad is pulled out must not stay pressed.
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
        // hasVsync_ changes only once the renderer has agreed, so Present doesn't give up sleeping
        // for a sync that was refused.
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
    // A width from the command line brings its height with it. Otherwise the height is 85% of the
    // usable display and the width follows at 9:16: 1000 usable pixels give 850 high and 850 * 9 /
    // 16 = 478 wide. The multiplication must come before the division, since the integer ratio
    // alone would be 0.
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

    const Options& options_;
    const DisplayData& display_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Uint64 last_ = 0;
    bool first_ = true;
    int presents_ = 0;
    bool hasVsync_ = false;
    bool vsyncFixed_ = false;
    std::optional<WindowEvents> events_;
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

// Returns an empty text when the display can be used. The dummy driver passes only with
// SDL_VIDEODRIVER set to dummy; when SDL fell back to it unasked, the message is returned. An SDL
// error or a missing driver also gives the message.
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

// Setting the threshold at all also stops glibc from raising it by itself as large blocks are
// freed. The backend keeps references to both arguments, so they must outlive it. Null comes back
// when Init fails, with the reason already logged.
std::unique_ptr<Backend> MakeWindowBackend(const Options& options, const DisplayData& display) {
    // Big blocks (pictures being painted, cues being made, surfaces let go once a texture
    // holds the picture) go back to the system when freed instead of staying resident.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    auto backend = std::make_unique<WindowBackend>(options, display);
    if (!backend->Init()) return nullptr;
    return backend;
}

}  // namespace app
