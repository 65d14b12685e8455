#include "platform/services/ConfigFetcher.h"

#include <fcntl.h>
#include <unistd.h>

#include <httplib.h>

#include <charconv>
#include <condition_variable>
#include <mutex>
#include <string_view>
#include <thread>

namespace platform {

namespace {
constexpr std::string_view kHttp = "http://";
constexpr std::string_view kFile = "file://";
constexpr int kStatusOk = 200;
constexpr int kStatusTooManyRequests = 429;
constexpr int kDefaultHttpPort = 80;
constexpr int kLastPort = 65535;
// After the deadline the request is cut again this often until it has returned (a cut
// during the connection attempt waits for that attempt).
constexpr std::chrono::milliseconds kCutRetry{20};
constexpr std::size_t kFileChunk = 16384;

struct HttpAddress {
    std::string host;
    int port = kDefaultHttpPort;
    std::string path;
};

FetchResponse Failure(std::string why) {
    FetchResponse out;
    out.error = std::move(why);
    return out;
}

// "http://host[:port][/path]": the parts, or what is wrong in `problem`.
std::optional<HttpAddress> ParseHttp(std::string_view url, std::string& problem) {
    url.remove_prefix(kHttp.size());
    const std::size_t slash = url.find('/');
    const std::string_view hostPort = url.substr(0, slash);
    HttpAddress a;
    a.path = slash == std::string_view::npos ? "/" : std::string(url.substr(slash));
    const std::size_t colon = hostPort.rfind(':');
    a.host = std::string(hostPort.substr(0, colon));
    if (a.host.empty()) {
        problem = "the address has no host";
        return std::nullopt;
    }
    if (colon == std::string_view::npos) return a;
    const std::string_view port = hostPort.substr(colon + 1);
    long long value = 0;
    const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (port.empty() || ec != std::errc() || end != port.data() + port.size() || value < 1 ||
        value > kLastPort) {
        problem = "the port " + std::string(port) + " is not from 1 to " + std::to_string(kLastPort);
        return std::nullopt;
    }
    a.port = static_cast<int>(value);
    return a;
}

FetchResponse FetchFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Failure("cannot read the file");
    FetchResponse out;
    char buffer[kFileChunk];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return Failure("cannot read the file");
        }
        if (n == 0) break;
        if (out.body.size() + static_cast<std::size_t>(n) > kMaxAnswerBytes) {
            ::close(fd);
            return Failure("the answer is longer than " + std::to_string(kMaxAnswerBytes) +
                           " bytes");
        }
        out.body.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    out.ok = true;
    out.status = kStatusOk;
    return out;
}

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

FetchResponse FetchHttp(const HttpAddress& address, std::chrono::milliseconds timeout,
                        std::stop_token stop) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    httplib::Client client(address.host, address.port);
    client.set_connection_timeout(timeout);
    client.set_read_timeout(timeout);
    client.set_write_timeout(timeout);
    std::string body;
    bool tooLong = false;
    Watchdog watchdog(client, deadline, std::move(stop));
    const httplib::Result res = client.Get(
        address.path, httplib::Headers{}, [](const httplib::Response&) { return true; },
        [&body, &tooLong](const char* data, std::size_t length) {
            tooLong = body.size() + length > kMaxAnswerBytes;
            if (!tooLong) body.append(data, length);
            return !tooLong;
        });
    const bool cut = watchdog.Finish();
    if (tooLong)
        return Failure("the answer is longer than " + std::to_string(kMaxAnswerBytes) + " bytes");
    if (cut) return Failure("no whole answer within " + std::to_string(timeout.count()) + " ms");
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

std::string AddressProblem(const std::string& url) {
    if (url.empty() || url.starts_with(kFile)) return {};
    if (!url.starts_with(kHttp)) return "unsupported address (http:// or file:// only)";
    std::string problem;
    (void)ParseHttp(url, problem);
    return problem;
}

FetchResponse FetchUrl(const std::string& url, std::chrono::milliseconds timeout) {
    return FetchUrl(url, timeout, std::stop_token());
}

FetchResponse FetchUrl(const std::string& url, std::chrono::milliseconds timeout,
                       std::stop_token stop) {
    if (url.empty()) return Failure("no address is set");
    if (url.starts_with(kFile)) return FetchFile(url.substr(kFile.size()));
    if (!url.starts_with(kHttp)) return Failure("unsupported address (http:// or file:// only)");
    std::string problem;
    const std::optional<HttpAddress> address = ParseHttp(url, problem);
    if (!address) return Failure(problem);
    return FetchHttp(*address, timeout, std::move(stop));
}

}  // namespace platform
