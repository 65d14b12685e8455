#pragma once
// A remote configuration fetch running away from the frame. Natively a worker thread runs
// FetchUrl; in the browser the page's own fetch does the work (the web build compiles
// platform/web/PendingFetchWeb.cpp in place of PendingFetch.cpp). Either way the answer
// means the same: see FetchResponse.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/ConfigFetcher.h"

namespace platform {

class PendingFetch {
  public:
    virtual ~PendingFetch() = default;
};

/// Starts fetching `url`; `arrived` gets the answer once, natively on the worker thread,
/// in the browser on the main thread between frames. Destroying the handle waits for the
/// worker (natively) or cancels the request (browser); `arrived` is not called after.
[[nodiscard]] std::unique_ptr<PendingFetch> StartFetch(
    const std::string& url, std::chrono::milliseconds timeout,
    std::function<void(FetchResponse)> arrived);

}  // namespace platform
