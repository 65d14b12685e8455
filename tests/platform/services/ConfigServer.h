#pragma once
// A real HTTP server on 127.0.0.1 (a free port) answering the remote configuration's
// requests: /ok.json (the body given), /malformed.json, /error.json (500), /slow.json
// (answers after kSlowMs) and /throttled.json (429, Retry-After: 30). unreachableUrl() is
// a port where nothing listens.
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

namespace platform::testing {

class ConfigServer {
  public:
    static constexpr int kSlowMs = 600;
    static constexpr std::chrono::milliseconds kClientTimeout{150};

    explicit ConfigServer(std::string okBody) : okBody_(std::move(okBody)) {
        server_.Get("/ok.json", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(okBody_, "application/json");
        });
        server_.Get("/malformed.json", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{\"open_ad_on_off\": fal", "application/json");
        });
        server_.Get("/error.json", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("{}", "application/json");
        });
        server_.Get("/slow.json", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kSlowMs));
            res.set_content("{\"inter_ad_capping_time\": 99}", "application/json");
        });
        server_.Get("/throttled.json", [](const httplib::Request&, httplib::Response& res) {
            res.status = 429;
            res.set_header("Retry-After", "30");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // A port that was free a moment ago and has no listener now.
        httplib::Server closed;
        unreachablePort_ = closed.bind_to_any_port("127.0.0.1");
    }
    ~ConfigServer() {
        server_.stop();
        thread_.join();
    }
    ConfigServer(const ConfigServer&) = delete;
    ConfigServer& operator=(const ConfigServer&) = delete;

    [[nodiscard]] std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    [[nodiscard]] std::string unreachableUrl() const {
        return "http://127.0.0.1:" + std::to_string(unreachablePort_) + "/ok.json";
    }

  private:
    std::string okBody_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    int unreachablePort_ = 0;
};

}  // namespace platform::testing
