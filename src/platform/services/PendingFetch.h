#pragma once
// A remote configuration fetch running away from the frame. Natively a worker thread runs
// FetchUrl; in the browser the page's own fetch does the work (the web build compiles
// platform/services/web/PendingFetchWeb.cpp in place of PendingFetch.cpp). Either way the
// answer means the same (see FetchResponse): the whole request has `timeout` as its deadline, an
// answer longer than kMaxAnswerBytes fails, and letting go of the handle stops the fetch.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/services/FetchResponse.h"

namespace platform {

class PendingFetch {
  public:
    virtual ~PendingFetch() = default;
};

/// Starts fetching `url`; `arrived` gets the answer at most once, natively on the worker
/// thread, in the browser on the main thread between frames. Destroying the handle never
/// waits: it stops the request. Natively the worker may still be finishing then, so
/// `arrived` must own (or share) everything it touches.
[[nodiscard]] std::unique_ptr<PendingFetch> StartFetch(
    const std::string& url, std::chrono::milliseconds timeout,
    std::function<void(FetchResponse)> arrived);

}  // namespace platform
