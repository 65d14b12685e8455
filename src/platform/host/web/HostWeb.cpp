// The browser page as the host. The page's own script (web/page/pre.js) mounts the data
// folder on IndexedDB and defines the persist call; under node neither exists, and these
// calls do nothing there.
#include <emscripten.h>

#include <memory>
#include <utility>

#include "platform/host/Host.h"

namespace platform::host {

namespace {
std::function<bool()> g_frame;

// The page keeps the work time of its last frames (Module.frameWork, milliseconds), so
// the benchmark can read what a frame costs apart from waiting for the display.
constexpr int kKeptFrameTimes = 600;

void PageFrame() {
    if (!g_frame) return;
    const double start = emscripten_get_now();
    const bool more = g_frame();
    EM_ASM(
        {
            var times = Module.frameWork || (Module.frameWork = []);
            times.push($0);
            if (times.length > $1) times.shift();
        },
        emscripten_get_now() - start, kKeptFrameTimes);
    if (!more) {
        emscripten_cancel_main_loop();
        g_frame = nullptr;
    }
}

EM_JS(int, chomp_online, (), {
    if (typeof navigator === 'undefined' || typeof navigator.onLine !== 'boolean') return -1;
    return navigator.onLine ? 1 : 0;
});
}  // namespace

void RunFrames(std::function<bool()> frame, bool paced) {
    if (!paced) {
        while (frame()) {
        }
        return;
    }
    g_frame = std::move(frame);
    // No frame rate: each frame comes from requestAnimationFrame. The call does not return
    // (the caller's stack stays as it is), so the objects the frames use stay alive.
    emscripten_set_main_loop(PageFrame, 0, 1);
}

bool HasThreads() {
    return false;
}

void DataFolderWritten() {
    EM_ASM({
        if (Module.persistData) Module.persistData();
    });
}

void Vibrate(int milliseconds) {
    EM_ASM(
        {
            if (typeof navigator !== 'undefined' && navigator.vibrate) navigator.vibrate($0);
        },
        milliseconds);
}

std::optional<bool> Online() {
    const int online = chomp_online();
    if (online < 0) return std::nullopt;
    return online == 1;
}

}  // namespace platform::host
