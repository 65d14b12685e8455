#pragma once
// Where frames come from and go to: a real window, or headless with virtual clocks.
#include <memory>
#include <string>

#include "engine/ReferenceScreen.h"

struct SDL_Renderer;

namespace engine {
class Input;
class AppLifecycle;
}  // namespace engine

namespace app {

struct Options;
struct DisplayData;

class Backend {
  public:
    virtual ~Backend() = default;
    [[nodiscard]] virtual SDL_Renderer* renderer() const = 0;
    /// Platform events into the pointer stream and the lifecycle. While the app is in
    /// the background this waits, so frames and sound stop until it is shown again.
    virtual void PumpEvents(engine::Input& input, engine::AppLifecycle& lifecycle) = 0;
    /// True while the app is in the background and frames should stand still. A backend
    /// that can wait does so inside PumpEvents and is never idle; one that cannot (the
    /// browser page) pumps events here and the loop skips the frame.
    [[nodiscard]] virtual bool Idle(engine::Input& /*input*/, engine::AppLifecycle& /*lifecycle*/) {
        return false;
    }
    /// Unscaled seconds for the next frame (exactly 1/60 s headless).
    [[nodiscard]] virtual float NextFrameStep() = 0;
    [[nodiscard]] virtual bool drawsEveryFrame() const = 0;
    /// Shows the drawn frame and keeps to the frame rate.
    virtual void Present() = 0;
    /// Rumbles the gamepad last used (strength 0..1); nothing without one.
    virtual void RumblePad(float /*strength*/, int /*milliseconds*/) {}
};

/// Empty when SDL's video has a real display to open windows on; otherwise why not, naming
/// the display that was tried. Call after SDL_Init; `sdlError` is SDL's own reason when
/// SDL_Init failed.
[[nodiscard]] std::string DisplayProblem(const char* sdlError = nullptr);
/// Null (and an error logged) when SDL cannot give what the backend needs.
[[nodiscard]] std::unique_ptr<Backend> MakeWindowBackend(const Options& options,
                                                         const DisplayData& display);
[[nodiscard]] std::unique_ptr<Backend> MakeHeadlessBackend();

inline constexpr int kReferenceWidth = engine::kReferenceWidthPx;
inline constexpr int kReferenceHeight = engine::kReferenceHeightPx;

}  // namespace app
