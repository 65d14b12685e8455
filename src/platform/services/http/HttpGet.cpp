// The HTTP client module (see HttpGet.h): one GET with a deadline over the whole request,
// a stop that cuts it at once and a cap on the answer's length.
#include "platform/services/http/HttpGet.h"

#include <httplib.h>

#include <charconv>
#include <condition_variable>
#include <mutex>
#include <exception>
#include <optional>
#include <thread>

namespace platform::http {

FetchResponse Failure(std::string why);

namespace {
constexpr int kStatusOk = 200;
constexpr int kStatusTooManyRequests = 429;
// After the deadline the request is cut again this often until it has returned (a cut
// during the connection attempt waits for that attempt).
constexpr std::chrono::milliseconds kCutRetry{20};

std::optional<int> RetryAfter(const httplib::Response& res) {
    const std::string text = res.get_header_value("Retry-After");
    int seconds = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (ec != std::errc() || end != text.data() + text.size() || seconds < 0) return std::nullopt;
    return seconds;
}

// Cuts the client's request once the deadline passes or a stop is requested, until the
// request has returned (Finish).
class Watchdog {
  public:
    Watchdog(httplib::Client& client, std::chrono::steady_clock::time_point deadline,
             std::stop_token stop)
        : thread_([this, &client, deadline, stop = std::move(stop)] {
              std::unique_lock lock(mutex_);
              wake_.wait_until(lock, stop, deadline, [this] { return finished_; });
              while (!finished_) {
                  cut_ = true;
                  client.stop();
                  wake_.wait_for(lock, kCutRetry, [this] { return finished_; });
              }
          }) {}
    ~Watchdog() { Finish(); }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    /// True when the request was cut.
    bool Finish() {
        {
            const std::scoped_lock lock(mutex_);
            finished_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
        return cut_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable_any wake_;
    bool finished_ = false;
    bool cut_ = false;
    std::thread thread_;
};

FetchResponse Get(const GetRequest& request) {
    const auto deadline = std::chrono::steady_clock::now() + request.timeout;
    httplib::Client client(request.host, request.port);
    client.set_connection_timeout(request.timeout);
    client.set_read_timeout(request.timeout);
    client.set_write_timeout(request.timeout);
    std::string body;
    bool tooLong = false;
    Watchdog watchdog(client, deadline, request.stop);
    const httplib::Result res = client.Get(
        request.path, httplib::Headers{}, [](const httplib::Response&) { return true; },
        [&body, &tooLong](const char* data, std::size_t length) {
            tooLong = body.size() + length > kMaxAnswerBytes;
            if (!tooLong) body.append(data, length);
            return !tooLong;
        });
    const bool cut = watchdog.Finish();
    if (tooLong)
        return Failure("the answer is longer than " + std::to_string(kMaxAnswerBytes) + " bytes");
    if (cut)
        return Failure("no whole answer within " + std::to_string(request.timeout.count()) + " ms");
    if (!res) return Failure("no answer (" + httplib::to_string(res.error()) + ")");
    FetchResponse out;
    out.status = res->status;
    out.body = std::move(body);
    out.ok = res->status == kStatusOk;
    if (!out.ok) out.error = "status " + std::to_string(res->status);
    if (res->status == kStatusTooManyRequests) out.retryAfterSeconds = RetryAfter(*res);
    return out;
}

}  // namespace

FetchResponse Failure(std::string why) {
    FetchResponse out;
    out.error = std::move(why);
    return out;
}

}  // namespace platform::http

extern "C" __attribute__((visibility("default"))) void chomp_http_get(
    const platform::http::GetRequest& request, platform::FetchResponse& response) {
    try {
        response = platform::http::Get(request);
    } catch (const std::exception& e) {
        response = platform::http::Failure(std::string("the HTTP client failed: ") + e.what());
    }
}
