// The browser's fetch for the remote configuration. Same meaning of the answer as the
// native client: 200 with a body is ok, any other status fails with it, 429 carries
// Retry-After seconds, no whole answer in time fails, as does one longer than the cap.
// Only http(s) addresses (relative ones included, resolved against the page) can be
// fetched from a page.
#include <emscripten/em_asm.h>
#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/services/PendingFetch.h"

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

FetchResponse Failure(std::string why) {
    FetchResponse out;
    out.error = std::move(why);
    return out;
}

std::string TooLong() {
    return "the answer is longer than " + std::to_string(kMaxAnswerBytes) + " bytes";
}

/// `timedOut`: the deadline has passed (the page's request ends without a status on a
/// timeout as on a refused connection).
FetchResponse ResponseOf(emscripten_fetch_t* fetch, std::chrono::milliseconds timeout, bool timedOut) {
    if (fetch->status == 0) {
        if (timedOut) return Failure("no whole answer within " + std::to_string(timeout.count()) + " ms");
        return Failure("no answer (" + std::string(fetch->statusText) + ")");
    }
    if (fetch->numBytes > kMaxAnswerBytes) return Failure(TooLong());
    FetchResponse out;
    out.status = fetch->status;
    out.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    out.ok = fetch->status == kStatusOk;
    if (!out.ok) out.error = "status " + std::to_string(fetch->status);
    if (fetch->status == kStatusTooManyRequests) out.retryAfterSeconds = RetryAfter(Headers(fetch));
    return out;
}

// Stops the page's request under `fetch` so that it never touches the struct again, then
// frees it. (Closing alone would free the struct while the request still writes into it.)
void Abort(emscripten_fetch_t* fetch) {
    fetch->userData = nullptr;
    EM_ASM(
        {
            const request = typeof Fetch !== 'undefined' && Fetch.xhrs && Fetch.xhrs[$0 - 1];
            if (request) request.abort();
        },
        fetch->id);
    emscripten_fetch_close(fetch);  // reports the abort to Done, which lets it pass
}

class BrowserFetch final : public PendingFetch {
  public:
    BrowserFetch(std::function<void(FetchResponse)> arrived, std::chrono::milliseconds timeout)
        : arrived_(std::move(arrived)), timeout_(timeout) {}
    ~BrowserFetch() override {
        if (request_) Abort(request_);
    }
    BrowserFetch(const BrowserFetch&) = delete;
    BrowserFetch& operator=(const BrowserFetch&) = delete;

    void Start(const std::string& url) {
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::strcpy(attr.requestMethod, "GET");
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        // The request's own timeout bounds the whole of it, headers and body.
        attr.timeoutMSecs = static_cast<unsigned long>(timeout_.count());
        attr.userData = this;
        attr.onsuccess = &BrowserFetch::Done;
        attr.onerror = &BrowserFetch::Done;
        attr.onprogress = &BrowserFetch::Progress;
        startedMs_ = emscripten_get_now();
        emscripten_fetch_t* request = emscripten_fetch(&attr, url.c_str());
        if (arrived_) request_ = request;  // else it has already answered and closed
    }

  private:
    static void Done(emscripten_fetch_t* fetch) {
        auto* self = static_cast<BrowserFetch*>(fetch->userData);
        if (!self) return;  // being aborted: Abort frees it
        const bool timedOut =
            emscripten_get_now() - self->startedMs_ >= static_cast<double>(self->timeout_.count());
        self->Finish(ResponseOf(fetch, self->timeout_, timedOut));
        emscripten_fetch_close(fetch);
    }

    // An answer growing past the cap is cut off as it comes, not kept to the end.
    static void Progress(emscripten_fetch_t* fetch) {
        auto* self = static_cast<BrowserFetch*>(fetch->userData);
        if (!self || (fetch->totalBytes <= kMaxAnswerBytes && fetch->dataOffset <= kMaxAnswerBytes))
            return;
        self->Finish(Failure(TooLong()));
        Abort(fetch);
    }

    void Finish(FetchResponse response) {
        request_ = nullptr;
        const std::function<void(FetchResponse)> arrived = std::move(arrived_);
        arrived_ = nullptr;
        if (arrived) arrived(std::move(response));
    }

    std::function<void(FetchResponse)> arrived_;
    std::chrono::milliseconds timeout_;
    double startedMs_ = 0;
    emscripten_fetch_t* request_ = nullptr;
};

class FailedFetch final : public PendingFetch {};
}  // namespace

std::string AddressProblem(const std::string& url) {
    // A page fetches http(s) addresses and paths on its own server; nothing else.
    const std::size_t colon = url.find(':');
    const std::size_t slash = url.find('/');
    const bool hasScheme = colon != std::string::npos && (slash == std::string::npos || colon < slash);
    if (!hasScheme || url.starts_with("http://") || url.starts_with("https://")) return {};
    return "unsupported address in the browser (http(s) or a path on the page's server only)";
}

std::unique_ptr<PendingFetch> StartFetch(const std::string& url, std::chrono::milliseconds timeout,
                                         std::function<void(FetchResponse)> arrived) {
    std::string why = url.empty() ? "no address is set" : AddressProblem(url);
    if (!why.empty()) {
        arrived(Failure(std::move(why)));
        return std::make_unique<FailedFetch>();
    }
    auto fetch = std::make_unique<BrowserFetch>(std::move(arrived), timeout);
    fetch->Start(url);
    return fetch;
}

}  // namespace platform
