#pragma once
// What a remote configuration fetch answers, natively (ConfigFetcher) and in the browser
// (the page's fetch) alike, and which addresses the build can fetch from.
#include <cstddef>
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

/// Far above any real configuration (a few hundred bytes).
inline constexpr std::size_t kMaxAnswerBytes = 1 << 20;

/// Empty when `url` is an address this build can fetch (or empty: no address), otherwise
/// what is wrong with it ("the port 99999999999 is not from 1 to 65535").
[[nodiscard]] std::string AddressProblem(const std::string& url);

}  // namespace platform
