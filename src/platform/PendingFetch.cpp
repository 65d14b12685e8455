/*
 * Runs each fetch on a thread of its own, owned by the returned handle. Destroying the handle
 * joins that thread, so `arrived` must not destroy its own handle, as the thread would then be
 * joining itself.
 */
#include "platform/PendingFetch.h"

#include <thread>
#include <utility>

namespace platform {

namespace {
class ThreadFetch final : public PendingFetch {
  public:
    ThreadFetch(std::string url, std::chrono::milliseconds timeout,
                std::function<void(FetchResponse)> arrived)
        : worker_([url = std::move(url), timeout, arrived = std::move(arrived)] {
              arrived(FetchUrl(url, timeout));
          }) {}

  private:
    std::jthread worker_;  // joined on destruction
};
}  // namespace

std::unique_ptr<PendingFetch> StartFetch(const std::string& url, std::chrono::milliseconds timeout,
                                         std::function<void(FetchResponse)> arrived) {
    return std::make_unique<ThreadFetch>(url, timeout, std::move(arrived));
}

}  // namespace platform
