#pragma once
// Collects the log lines written while it is alive (the log has one listener).
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace engine::test {

class LogCapture {
  public:
    LogCapture() {
        log::SetListener([this](log::Level level, std::string_view message) {
            lines_.push_back({level, std::string(message)});
        });
    }
    ~LogCapture() { log::SetListener(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// True when a line of that level contains the text.
    [[nodiscard]] bool Has(log::Level level, std::string_view text) const {
        for (const Line& l : lines_)
            if (l.level == level && l.message.find(text) != std::string::npos) return true;
        return false;
    }
    [[nodiscard]] std::size_t size() const { return lines_.size(); }

  private:
    struct Line {
        log::Level level;
        std::string message;
    };
    std::vector<Line> lines_;
};

}  // namespace engine::test
