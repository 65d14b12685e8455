/*
 * Passes lines from a reading thread to the game through a locked queue. The thread shares
 * ownership of the queue, so it may outlive the LineReader.
 */
#include "app/qa/LineReader.h"

#include <iostream>
#include <thread>

namespace app {

LineReader::LineReader() : shared_(std::make_shared<Shared>()) {
    // Detached: a blocked read must not keep the game from quitting.
    std::thread([shared = shared_] {
        std::string line;
        while (std::getline(std::cin, line)) {
            const std::lock_guard lock(shared->mutex);
            shared->lines.push_back(std::move(line));
            shared->ready.notify_one();
        }
        const std::lock_guard lock(shared->mutex);
        // Set under the lock so that a waiting reader cannot miss the end of input.
        shared->ended = true;
        shared->ready.notify_one();
    }).detach();
}

std::optional<std::string> LineReader::TryPop() {
    const std::lock_guard lock(shared_->mutex);
    if (shared_->lines.empty()) return std::nullopt;
    std::string line = std::move(shared_->lines.front());
    shared_->lines.pop_front();
    return line;
}

std::optional<std::string> LineReader::WaitPop() {
    std::unique_lock lock(shared_->mutex);
    // Lines are tested as well as the end flag, so those queued before input ended are still
    // handed out.
    shared_->ready.wait(lock, [&] { return !shared_->lines.empty() || shared_->ended; });
    if (shared_->lines.empty()) return std::nullopt;
    std::string line = std::move(shared_->lines.front());
    shared_->lines.pop_front();
    return line;
}

// True only once the queue is drained too.
bool LineReader::ended() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->ended && shared_->lines.empty();
}

}  // namespace app
