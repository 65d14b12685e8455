// The browser's fetch for the remote configuration. Same meaning of the answer as the
// native client: 200 with a body is ok, any other status fails with it, 429 carries
// Retry-After seconds, no answer in time fails with status 0. Only http(s) addresses
// (relative ones included, resolved against the page) can be fetched from a page.
#include <emscripten/fetch.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/PendingFetch.h"

namespace platform {

namespace {
constexpr unsigned short kStatusOk = 200;
constexpr unsigned short kStatusTooManyRequests = 429;

std::string_view Trim(std::string_view text) {
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

/// Seconds from a "Retry-After" line of the raw header block ("Name: value\r\n" lines).
std::optional<int> RetryAfter(std::string_view headers) {
    while (!headers.empty()) {
        const std::size_t end = std::min(headers.find('\n'), headers.size());
        const std::string_view line = headers.substr(0, end);
        headers.remove_prefix(std::min(end + 1, headers.size()));
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || !SameLetters(Trim(line.substr(0, colon)), "retry-after"))
            continue;
        const std::string_view value = Trim(line.substr(colon + 1));
        int seconds = 0;
        const auto [last, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
        if (ec != std::errc() || last != value.data() + value.size() || seconds < 0)
            return std::nullopt;
        return seconds;
    }
    return std::nullopt;
}

std::string Headers(emscripten_fetch_t* fetch) {
    const std::size_t length = emscripten_fetch_get_response_headers_length(fetch);
    std::string text(length + 1, '\0');
    emscripten_fetch_get_response_headers(fetch, text.data(), text.size());
    text.resize(length);
    return text;
}

FetchResponse ResponseOf(emscripten_fetch_t* fetch) {
    FetchResponse out;
    out.status = fetch->status;
    if (fetch->status == 0) {
        out.error = "no answer (" + std::string(fetch->statusText) + ")";
        return out;
    }
    out.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    out.ok = fetch->status == kStatusOk;
    if (!out.ok) out.error = "status " + std::to_string(fetch->status);
    if (fetch->status == kStatusTooManyRequests) out.retryAfterSeconds = RetryAfter(Headers(fetch));
    return out;
}

class BrowserFetch final : public PendingFetch {
  public:
    explicit BrowserFetch(std::function<void(FetchResponse)> arrived)
        : arrived_(std::move(arrived)) {}
    ~BrowserFetch() override {
        arrived_ = nullptr;                  // closing an open request reports an error: drop it
        emscripten_fetch_close(request_);    // null once done
    }
    BrowserFetch(const BrowserFetch&) = delete;
    BrowserFetch& operator=(const BrowserFetch&) = delete;

    void Start(const std::string& url, std::chrono::milliseconds timeout) {
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::strcpy(attr.requestMethod, "GET");
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attr.timeoutMSecs = static_cast<unsigned long>(timeout.count());
        attr.userData = this;
        attr.onsuccess = &BrowserFetch::Done;
        attr.onerror = &BrowserFetch::Done;
        emscripten_fetch_t* request = emscripten_fetch(&attr, url.c_str());
        if (arrived_) request_ = request;  // else it has already answered and closed
    }

  private:
    static void Done(emscripten_fetch_t* fetch) {
        auto* self = static_cast<BrowserFetch*>(fetch->userData);
        if (!self->arrived_) return;  // being cancelled
        std::function<void(FetchResponse)> arrived = std::move(self->arrived_);
        self->arrived_ = nullptr;
        arrived(ResponseOf(fetch));
        emscripten_fetch_close(fetch);
        self->request_ = nullptr;
    }

    std::function<void(FetchResponse)> arrived_;
    emscripten_fetch_t* request_ = nullptr;
};

/// What the page cannot fetch fails at once, with the native wording.
std::optional<std::string> Unfetchable(const std::string& url) {
    if (url.empty()) return "no address is set";
    if (url.starts_with("file://")) return "unsupported address in the browser (http(s) only)";
    return std::nullopt;
}

class FailedFetch final : public PendingFetch {};
}  // namespace

std::unique_ptr<PendingFetch> StartFetch(const std::string& url, std::chrono::milliseconds timeout,
                                         std::function<void(FetchResponse)> arrived) {
    if (const std::optional<std::string> why = Unfetchable(url)) {
        FetchResponse failed;
        failed.error = *why;
        arrived(std::move(failed));
        return std::make_unique<FailedFetch>();
    }
    auto fetch = std::make_unique<BrowserFetch>(std::move(arrived));
    fetch->Start(url, timeout);
    return fetch;
}

}  // namespace platform
