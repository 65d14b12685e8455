/*
 * Runs one FetchUrl call on its own thread and passes the answer to the callback on that thread,
 * unless a stop was requested first.
 */
#include "platform/services/PendingFetch.h"

#include <stop_token>
#include <thread>
#include <utility>

#include "platform/services/ConfigFetcher.h"

namespace platform {

namespace {
class ThreadFetch final : public PendingFetch {
  public:
    ThreadFetch(std::string url, std::chrono::milliseconds timeout,
                std::function<void(FetchResponse)> arrived)
        : worker_([url = std::move(url), timeout,
                   arrived = std::move(arrived)](const std::stop_token& stop) {
              FetchResponse response = FetchUrl(url, timeout, stop);
              // A fetch already told to stop drops its answer, so the callback may never run.
              if (!stop.stop_requested()) arrived(std::move(response));
          }) {}
    ~ThreadFetch() override {
        // Quitting must not wait for a slow server: the worker owns what it touches.
        worker_.request_stop();
        // A jthread that is still joinable joins in its destructor, which would block until
        // FetchUrl returns; detaching leaves nothing to join.
        worker_.detach();
    }
    ThreadFetch(const ThreadFetch&) = delete;
    ThreadFetch& operator=(const ThreadFetch&) = delete;

  private:
    std::jthread worker_;
};
}  // namespace

std::unique_ptr<PendingFetch> StartFetch(const std::string& url, std::chrono::milliseconds timeout,
                                         std::function<void(FetchResponse)> arrived) {
    return std::make_unique<ThreadFetch>(url, timeout, std::move(arrived));
}

}  // namespace platform
