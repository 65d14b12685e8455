#pragma once
// The diagnostic log: information, warning and error lines to standard error and,
// once a folder is set, to a log file there. Other parts can listen to every line.
#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Info, Warning, Error };

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Write(Level level, std::string_view message);

/// Opens (appends to) DIR/chomp-arena.log as well as standard error.
void OpenFile(const std::string& directory);
/// Quiet mode keeps standard error for warnings and errors only (tests, benchmarks).
void SetQuiet(bool quiet);
/// Every line, after it is written; one listener (the control protocol).
void SetListener(std::function<void(Level, std::string_view)> listener);
[[nodiscard]] std::string_view LevelName(Level level);

}  // namespace engine::log
