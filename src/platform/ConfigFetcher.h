#pragma once
// Reads the remote configuration document from an address: "http://host[:port]/path"
// (no TLS) or "file:///absolute/path". Blocking: call it off the main thread.
#include <chrono>
#include <optional>
#include <string>

namespace platform {

struct FetchResponse {
    bool ok = false;  // a body arrived with status 200 (always 200 for file://)
    int status = 0;   // HTTP status; 0 when nothing answered
    std::string body;
    std::string error;  // why not ok, without the address (it is a deployment setting)
    std::optional<int> retryAfterSeconds;  // from a 429 answer
};

[[nodiscard]] FetchResponse FetchUrl(const std::string& url, std::chrono::milliseconds timeout);

}  // namespace platform
