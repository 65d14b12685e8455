#include "platform/services/ConfigFetcher.h"

#include <fcntl.h>
#include <unistd.h>

#include <dlfcn.h>

#include <charconv>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/services/http/HttpGet.h"

namespace platform {

namespace {
constexpr std::string_view kHttp = "http://";
constexpr std::string_view kFile = "file://";
constexpr int kStatusOk = 200;
constexpr int kDefaultHttpPort = 80;
constexpr int kLastPort = 65535;
constexpr std::size_t kFileChunk = 16384;

struct HttpAddress {
    std::string host;
    int port = kDefaultHttpPort;
    std::string path;
};

// Where the HTTP client module may be: beside an installed game; for a program that runs
// from the build folder (the game, its tests and benchmarks), in that folder. An installed
// game never loads code from where it was once built.
std::vector<std::filesystem::path> HttpModuleCandidates() {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    // The link names the running program whatever the working directory is; if it cannot be read
    // there are no candidates and HTTP fetches fail.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return out;
    out.push_back(self.parent_path() / CHOMP_HTTP_MODULE_INSTALLED / http::kModuleName);
    const std::filesystem::path built(CHOMP_HTTP_MODULE_BUILT);
    // The trailing slash keeps a folder that merely starts alike from matching: "/x/build/" is no
    // prefix of "/x/build2/game".
    const std::string buildFolder = built.parent_path().string() + "/";
    if (self.string().starts_with(buildFolder)) out.push_back(built);
    return out;
}

FetchResponse Failure(std::string why) {
    FetchResponse out;
    out.error = std::move(why);
    return out;
}

// "http://host[:port][/path]": the parts, or what is wrong in `problem`.
std::optional<HttpAddress> ParseHttp(std::string_view url, std::string& problem) {
    // The caller must have checked the prefix; removing more characters than the text has is
    // undefined.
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
    // from_chars stops at the first character that is no digit, so the end is compared too: "80x"
    // is refused although 80 was read. An empty port after the colon, 0 and 70000 are refused as
    // well.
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
        // A signal interrupted the read before it delivered anything; the read is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return Failure("cannot read the file");
        }
        if (n == 0) break;
        // Checked before appending, so the body never grows past the limit; a file of exactly
        // kMaxAnswerBytes still passes.
        if (out.body.size() + static_cast<std::size_t>(n) > kMaxAnswerBytes) {
            ::close(fd);
            return Failure("the answer is longer than " + std::to_string(kMaxAnswerBytes) +
                           " bytes");
        }
        out.body.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    out.ok = true;
    // A file has no status of its own; it gets the HTTP success code so that callers can treat
    // both kinds of answer alike.
    out.status = kStatusOk;
    return out;
}

// The HTTP client module, loaded once, by the first fetch that needs it; null (with why in
// `problem`) when it cannot be.
http::GetFunction LoadHttpClient(std::string& problem) {
    static std::once_flag once;
    static http::GetFunction get = nullptr;
    static std::string loadProblem;
    // Fetches that arrive during the first load wait here until it is done. A failure is final for
    // the run: later fetches get the same text without another try. After this call neither static
    // changes any more, so they are read without a lock.
    std::call_once(once, [] {
        std::string tried;
        for (const std::filesystem::path& file : HttpModuleCandidates()) {
            // Kept loaded for the rest of the run: fetches may come again.
            void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!module) {
                // dlerror() describes the latest failure and is cleared by reading it, so it is
                // collected right after each failed dlopen.
                tried += std::string(tried.empty() ? "" : "; ") + dlerror();
                continue;
            }
            get = reinterpret_cast<http::GetFunction>(dlsym(module, http::kGetSymbol));
            // Leaving at the first usable module keeps loadProblem empty, whatever earlier
            // candidates reported.
            if (get) return;
            tried += std::string(tried.empty() ? "" : "; ") + file.string() + " has no entry";
            dlclose(module);
        }
        loadProblem = "the HTTP client cannot be loaded (" + tried + ")";
    });
    problem = loadProblem;
    return get;
}

FetchResponse FetchHttp(const HttpAddress& address, std::chrono::milliseconds timeout,
                        std::stop_token stop) {
    std::string problem;
    const http::GetFunction get = LoadHttpClient(problem);
    if (!get) return Failure(problem);
    // The response belongs to this side; the module fills it in through the reference.
    FetchResponse out;
    get(http::GetRequest{address.host, address.port, address.path, timeout, std::move(stop)}, out);
    return out;
}
}  // namespace

// An empty result means the address can be used. An empty address counts as not set and gives no
// problem here, while FetchUrl() answers it with an error.
std::string AddressProblem(const std::string& url) {
    if (url.empty() || url.starts_with(kFile)) return {};
    if (!url.starts_with(kHttp)) return "unsupported address (http:// or file:// only)";
    std::string problem;
    (void)ParseHttp(url, problem);
    return problem;
}

FetchResponse FetchUrl(const std::string& url, std::chrono::milliseconds timeout) {
    // A default-made stop_token has no stop source, so this fetch can never be asked to stop.
    return FetchUrl(url, timeout, std::stop_token());
}

FetchResponse FetchUrl(const std::string& url, std::chrono::milliseconds timeout,
                       std::stop_token stop) {
    if (url.empty()) return Failure("no address is set");
    // The timeout and the stop token play no part in reading a file; they are passed on only to
    // HTTP fetches.
    if (url.starts_with(kFile)) return FetchFile(url.substr(kFile.size()));
    if (!url.starts_with(kHttp)) return Failure("unsupported address (http:// or file:// only)");
    std::string problem;
    const std::optional<HttpAddress> address = ParseHttp(url, problem);
    if (!address) return Failure(problem);
    return FetchHttp(*address, timeout, std::move(stop));
}

}  // namespace platform
