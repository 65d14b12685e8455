#pragma once
// The seam between the game and its HTTP client. The client (the packaged HTTP library,
// which pulls in TLS and compression libraries) is built as a module of its own and loaded
// when the first fetch starts, so that no start of the game pays for loading it before
// the first frame. Both sides are built together from this header.
#include <chrono>
#include <stop_token>
#include <string>

#include "platform/services/ConfigFetcher.h"

namespace platform::http {

struct GetRequest {
    std::string host;
    int port = 0;
    std::string path;
    std::chrono::milliseconds timeout{0};  // the whole request, as FetchUrl's
    std::stop_token stop;
};

/// The module's one entry point, looked up by this name.
inline constexpr const char* kGetSymbol = "chomp_http_get";
using GetFunction = void (*)(const GetRequest& request, FetchResponse& response);

/// The module's file name.
inline constexpr const char* kModuleName = "libchomp_http.so";

}  // namespace platform::http
