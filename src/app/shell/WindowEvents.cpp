/*
 * Turns SDL events into the game's pointer and key input and into the app's pause, focus and quit
 * signals. Handle is the entry point and sorts by event type. Going to the background, whether
 * told by a window event or an app event, ends in SetBackground, which pauses sound and lifecycle
 * together. Between events only the state of the left mouse button is remembered.
 */
#include "app/shell/WindowEvents.h"

#include <algorithm>

#include "app/shell/Backend.h"
#include "app/scene/KeyMap.h"
#include "engine/AppLifecycle.h"
#include "engine/Input.h"
#include "platform/audio/AudioManager.h"

namespace app {

void WindowEvents::ToggleFullscreen() {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the plain full-screen bit, so the test holds for
    // either kind of full screen.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void WindowEvents::SetBackground(bool background, engine::AppLifecycle& lifecycle) {
    // Several events can report one change, and an exposed event also comes while the app is
    // running, so only a real change goes on to the sound and the lifecycle.
    if (background == lifecycle.paused()) return;
    if (auto* audio = platform::AudioManager::Instance()) audio->SetPaused(background);
    lifecycle.SetPaused(background);
}

void WindowEvents::HandleWindow(const SDL_WindowEvent& w, engine::AppLifecycle& lifecycle) {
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

void WindowEvents::HandleKey(const SDL_KeyboardEvent& k, engine::Input& input) {
    const SDL_Keycode key = k.keysym.sym;
    const bool down = k.type == SDL_KEYDOWN;
    const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    // Toggles on the first press only, as a held key would flip the window back and forth. The key
    // isn't consumed: it still goes on to KeyFor below.
    if (down && k.repeat == 0 && (key == SDLK_F11 || (enter && (k.keysym.mod & KMOD_ALT))))
        ToggleFullscreen();
    if (k.repeat != 0) return;
    if (const auto mapped = KeyFor(key, k.keysym.mod))
        input.PushKey(*mapped, down, engine::Device::Keyboard);
}

void WindowEvents::Handle(const SDL_Event& e, engine::Input& input, engine::AppLifecycle& lifecycle) {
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
        // Touch arrives twice (as touch and as a synthetic mouse); keep the touch.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                break;
            mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
            // No scaling is needed: with the renderer's logical size set, SDL already reports the
            // mouse in that size.
            input.Push({mouseDown_ ? Action::Down : Action::Up,
                        kMousePointer,
                        {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}});
            break;
        case SDL_MOUSEMOTION:
            // Moves count only while the left button is down, so hovering sends nothing.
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

// A finger at x 0.5 lands at half the reference width, and values outside 0 to 1 are held at the
// edge. Adding 1000 to the id keeps finger 0 from passing for the mouse, which is pointer 0.
void WindowEvents::PushFinger(const SDL_TouchFingerEvent& f, engine::Input& input) {
    using Action = engine::PointerEvent::Action;
    const Action action = f.type == SDL_FINGERDOWN ? Action::Down
                          : f.type == SDL_FINGERUP ? Action::Up
                                                   : Action::Move;
    // With a logical size set, SDL gives finger positions normalised to the letterbox.
    const engine::Vec2 p{std::clamp(f.x, 0.f, 1.f) * kReferenceWidth,
                         std::clamp(f.y, 0.f, 1.f) * kReferenceHeight};
    input.Push({action, static_cast<std::int64_t>(f.fingerId) + kFirstFingerId, p});
}

}  // namespace app
