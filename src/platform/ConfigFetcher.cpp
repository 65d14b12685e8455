/*
 * Turns an address into a FetchResponse, reading from either an HTTP server or a local file.
 * FetchUrl picks the reader by the address's prefix, and both readers report failure through the
 * returned value's error text. No state is kept between calls.
 */
#include "platform/ConfigFetcher.h"

#include <httplib.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <string_view>

namespace platform {

namespace {
constexpr std::string_view kHttp = "http://";
constexpr std::string_view kFile = "file://";
constexpr int kStatusOk = 200;
constexpr int kStatusTooManyRequests = 429;

FetchResponse Failure(std::string why) {
    FetchResponse out;
    out.error = std::move(why);
    return out;
}

FetchResponse FetchFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Failure("cannot read the file");
    std::stringstream text;
    text << in.rdbuf();
    FetchResponse out;
    out.ok = true;
    out.status = kStatusOk;
    out.body = text.str();
    return out;
}

// Accepts only a whole non-negative decimal number: "120" gives 120, while a missing header,
// "120s", "-5" or the HTTP date form gives nullopt, leaving the caller to choose a wait.
std::optional<int> RetryAfter(const httplib::Response& res) {
    const std::string text = res.get_header_value("Retry-After");
    int seconds = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (ec != std::errc() || end != text.data() + text.size() || seconds < 0) return std::nullopt;
    return seconds;
}

FetchResponse FetchHttp(const std::string& url, std::chrono::milliseconds timeout) {
    // The search starts after the scheme so that the scheme's own slashes are not taken for the
    // path. With h:80/c.json after the scheme, the slash is at index 11, so hostPort is the scheme
    // plus h:80 and path is /c.json. Without a slash, path is "/".
    const std::size_t slash = url.find('/', kHttp.size());
    const std::string hostPort = url.substr(0, slash);
    const std::string path = slash == std::string::npos ? "/" : url.substr(slash);
    if (hostPort.size() == kHttp.size()) return Failure("the address has no host");
    httplib::Client client(hostPort);
    client.set_connection_timeout(timeout);
    client.set_read_timeout(timeout);
    client.set_write_timeout(timeout);
    const httplib::Result res = client.Get(path);
    if (!res) return Failure("no answer (" + httplib::to_string(res.error()) + ")");
    FetchResponse out;
    out.status = res->status;
    out.body = res->body;
    out.ok = res->status == kStatusOk;
    if (!out.ok) out.error = "status " + std::to_string(res->status);
    if (res->status == kStatusTooManyRequests) out.retryAfterSeconds = RetryAfter(*res);
    return out;
}
}  // namespace

FetchResponse FetchUrl(const std::string& url, std::chrono::milliseconds timeout) {
    if (url.starts_with(kHttp)) return FetchHttp(url, timeout);
    if (url.starts_with(kFile)) return FetchFile(url.substr(kFile.size()));
    if (url.empty()) return Failure("no address is set");
    return Failure("unsupported address (http:// or file:// only)");
}

}  // namespace platform
