#pragma once
// Test helpers for the stores: a fresh folder per test and a capture of log lines.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace platform::testing {

/// A new empty folder under the system's temporary folder, removed with its contents.
class TestFolder {
  public:
    TestFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "chomp-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern)
                                                   : std::filesystem::path();
    }
    ~TestFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    [[nodiscard]] std::filesystem::path operator/(std::string_view name) const {
        return path_ / name;
    }
    /// Every entry of the folder, by file name.
    [[nodiscard]] std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

  private:
    std::filesystem::path path_;
};

inline void WriteText(const std::filesystem::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Collects the log lines written while it lives.
class LogCapture {
  public:
    struct Line {
        engine::log::Level level;
        std::string text;
    };
    LogCapture() {
        engine::log::SetListener([this](engine::log::Level level, std::string_view text) {
            lines_.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() { engine::log::SetListener(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Lines of `level` that contain every one of `parts`.
    [[nodiscard]] std::vector<std::string> Find(
        engine::log::Level level, std::initializer_list<std::string_view> parts = {}) const {
        std::vector<std::string> found;
        for (const Line& line : lines_) {
            if (line.level != level) continue;
            bool all = true;
            for (const auto part : parts) all = all && line.text.find(part) != std::string::npos;
            if (all) found.push_back(line.text);
        }
        return found;
    }

  private:
    std::vector<Line> lines_;
};

}  // namespace platform::testing
