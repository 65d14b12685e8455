#pragma once
// What the program's host offers beyond SDL: a desktop system natively, a browser page in
// the web build. Everything that differs between the two sits behind these few calls;
// the web build compiles platform/host/web/HostWeb.cpp in place of Host.cpp.
#include <functional>
#include <optional>

namespace platform::host {

/// Runs `frame` until it returns false. Natively (and headless in the browser) a plain
/// loop. In the page with `paced`, each call comes from the browser's animation frame and
/// this returns at once, leaving the page to run the frames.
void RunFrames(std::function<bool()> frame, bool paced);

/// Whether threads can be started. The browser build has none: there, work meant for a
/// thread runs on the caller's (std::async would wait forever for a thread).
[[nodiscard]] bool HasThreads();

/// Call after every completed write into the data folder: in the browser the folder lives
/// in memory and this copies it to the page's lasting storage (coalesced, asynchronous).
void DataFolderWritten();

/// Vibrates for `milliseconds` where the host can and the SDL haptic device cannot.
void Vibrate(int milliseconds);

/// The host's own word on whether the network is reachable (the browser's online state);
/// nullopt natively, where the network interfaces are asked instead.
[[nodiscard]] std::optional<bool> Online();

}  // namespace platform::host
