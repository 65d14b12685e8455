#pragma once
// Reads the remote configuration document from an address: "http://host[:port]/path"
// (no TLS) or "file:///absolute/path". Blocking: call it off the main thread.
// `timeout` bounds the whole request (connecting, every header and the whole body), not
// each read, and an answer longer than kMaxAnswerBytes is refused, so that no server can
// hold a fetch or grow the game without end. Native only: the browser build fetches
// through the page (platform/services/web/PendingFetchWeb.cpp).
#include <chrono>
#include <stop_token>
#include <string>

#include "platform/services/FetchResponse.h"

namespace platform {

[[nodiscard]] FetchResponse FetchUrl(const std::string& url, std::chrono::milliseconds timeout);
/// The same; a stop requested on `stop` ends the fetch at once as a failure.
[[nodiscard]] FetchResponse FetchUrl(const std::string& url, std::chrono::milliseconds timeout,
                                     std::stop_token stop);

}  // namespace platform
