#pragma once
// A configuration server on 127.0.0.1 (a free port) that misbehaves: after reading the
// request it hands the connection to a script that writes what it likes, as slowly as it
// likes. Scripts should return once stopping() is true.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace platform::testing {

class HostileServer {
  public:
    using Script = std::function<void(HostileServer& server, int connection)>;

    explicit HostileServer(Script script) : script_(std::move(script)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 4);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~HostileServer() {
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }
    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;

    [[nodiscard]] std::string url() const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/config.json";
    }
    [[nodiscard]] bool stopping() const { return stopping_; }
    /// False once the client has gone or the server stops.
    bool Send(int connection, std::string_view bytes) {
        return !stopping_ && ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
                                 static_cast<ssize_t>(bytes.size());
    }
    /// Sleeps, waking early when the server stops.
    void Pause(std::chrono::milliseconds time) const {
        const auto end = std::chrono::steady_clock::now() + time;
        while (!stopping_ && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

  private:
    void Serve() {
        while (!stopping_) {
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) return;
            std::string request;
            char c = 0;
            while (!request.ends_with("\r\n\r\n") && ::recv(connection, &c, 1, 0) == 1)
                request += c;
            script_(*this, connection);
            ::close(connection);
        }
    }

    Script script_;
    std::atomic<bool> stopping_{false};
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace platform::testing
