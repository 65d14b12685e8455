#pragma once
// SDL's window events as the game sees them: mouse and fingers into the one pointer
// stream (several fingers kept apart), minimise / hide / tab hidden as the app's pause
// (sound paused with it), focus, quit, the keys, and the full-screen keys. Shared by the desktop
// window and the browser page.
#include <SDL.h>

#include <cstdint>

namespace engine {
class Input;
class AppLifecycle;
}  // namespace engine

namespace app {

class WindowEvents {
  public:
    explicit WindowEvents(SDL_Window* window) : window_(window) {}
    void Handle(const SDL_Event& e, engine::Input& input, engine::AppLifecycle& lifecycle);

    static constexpr std::int64_t kMousePointer = 0;
    static constexpr std::int64_t kFirstFingerId = 1000;  // apart from the mouse and QA

  private:
    static void SetBackground(bool background, engine::AppLifecycle& lifecycle);
    static void HandleWindow(const SDL_WindowEvent& w, engine::AppLifecycle& lifecycle);
    void HandleKey(const SDL_KeyboardEvent& k, engine::Input& input);
    void ToggleFullscreen();
    static void PushFinger(const SDL_TouchFingerEvent& f, engine::Input& input);

    SDL_Window* window_;
    bool mouseDown_ = false;
};

}  // namespace app
