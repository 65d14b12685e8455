#pragma once
// Reads the remote configuration document from an address: "http://host[:port]/path"
// (no TLS) or "file:///absolute/path". Blocking: call it off the main thread.
// `timeout` bounds the whole request (connecting, every header and the whole body), not
// each read, and an answer longer than kMaxAnswerBytes is refused, so that no server can
// hold a fetch or grow the game without end.
#include <chrono>
#include <cstddef>
#include <optional>
#include <stop_token>
#include <string>

namespace platform {

struct FetchResponse {
    bool ok = false;  // a body arrived with status 200 (always 200 for file://)
    int status = 0;   // HTTP status; 0 when nothing answered
    std::string body;
    std::string error;  // why not ok, without the address (it is a deployment setting)
    std::optional<int> retryAfterSeconds;  // from a 429 answer
};

/// Far above any real configuration (a few hundred bytes).
inline constexpr std::size_t kMaxAnswerBytes = 1 << 20;

[[nodiscard]] FetchResponse FetchUrl(const std::string& url, std::chrono::milliseconds timeout);
/// The same; a stop requested on `stop` ends the fetch at once as a failure.
[[nodiscard]] FetchResponse FetchUrl(const std::string& url, std::chrono::milliseconds timeout,
                                     std::stop_token stop);

/// Empty when `url` is an address FetchUrl can use (or empty: no address), otherwise what is
/// wrong with it ("the port 99999999999 is not from 1 to 65535").
[[nodiscard]] std::string AddressProblem(const std::string& url);

}  // namespace platform
