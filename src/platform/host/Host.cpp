/*
 * Answers the host calls natively: a blocking frame loop, with nothing to do for storage or
 * vibration.
 */
#include "platform/host/Host.h"

#include <utility>

namespace platform::host {

void RunFrames(std::function<bool()> frame, bool /*paced*/) {
    while (frame()) {
    }
}

bool HasThreads() {
    return true;
}

void DataFolderWritten() {}

void Vibrate(int /*milliseconds*/) {}

std::optional<bool> Online() {
    return std::nullopt;
}

}  // namespace platform::host
