#pragma once
// What the operating system tells the app: going to the background and back (pause),
// losing and regaining focus, and the wish to quit. Owned by the app shell.
#include "engine/Signal.h"

namespace engine {

class AppLifecycle {
  public:
    AppLifecycle() { current_ = this; }
    ~AppLifecycle() {
        if (current_ == this) current_ = nullptr;
    }
    AppLifecycle(const AppLifecycle&) = delete;
    AppLifecycle& operator=(const AppLifecycle&) = delete;

    /// The running app's lifecycle; null before the app shell exists (tests).
    [[nodiscard]] static AppLifecycle* Current() { return current_; }

    Signal<bool> pause;  // true: the app went to the background
    Signal<bool> focus;  // true: the app has focus again
    void Quit() { quitRequested_ = true; }
    [[nodiscard]] bool quitRequested() const { return quitRequested_; }
    [[nodiscard]] bool paused() const { return paused_; }
    void SetPaused(bool paused) {
        if (paused == paused_) return;
        paused_ = paused;
        pause.Raise(paused);
    }

  private:
    static inline AppLifecycle* current_ = nullptr;
    bool quitRequested_ = false;
    bool paused_ = false;
};

}  // namespace engine
