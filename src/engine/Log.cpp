/*
 * Sends each message to standard error, then to the log file if one is open, then to the listener
 * if one is set. The Info, Warning and Error helpers go through Write, and the shared State is
 * built on first use, so logging needs no setup call. The sinks are the unlocked single-thread
 * kind, so callers must keep to one thread.
 */
#include "engine/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>

namespace engine::log {

namespace {
struct State {
    std::shared_ptr<spdlog::logger> console;
    std::shared_ptr<spdlog::logger> file;
    std::function<void(Level, std::string_view)> listener;
};

State& state() {
    static State s = [] {
        State st;
        st.console = spdlog::stderr_color_st("chomp-console");
        st.console->set_pattern("%^[%l]%$ %v");
        return st;
    }();
    return s;
}

spdlog::level::level_enum ToSpd(Level level) {
    switch (level) {
        case Level::Info:
            return spdlog::level::info;
        case Level::Warning:
            return spdlog::level::warn;
        case Level::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}
}  // namespace

void Write(Level level, std::string_view message) {
    State& s = state();
    s.console->log(ToSpd(level), "{}", message);
    if (s.file) {
        s.file->log(ToSpd(level), "{}", message);
        // Info lines may wait in the buffer; warnings and errors are flushed so that they survive
        // a crash right after.
        if (level != Level::Info) s.file->flush();
    }
    // Runs inside the call, so a listener that logs re-enters Write.
    if (s.listener) s.listener(level, message);
}

void Info(std::string_view message) {
    Write(Level::Info, message);
}
void Warning(std::string_view message) {
    Write(Level::Warning, message);
}
void Error(std::string_view message) {
    Write(Level::Error, message);
}

void OpenFile(const std::string& directory) {
    State& s = state();
    try {
        s.file = std::make_shared<spdlog::logger>(
            "chomp-file", std::make_shared<spdlog::sinks::basic_file_sink_st>(
                              directory + "/chomp-arena.log", false));
        s.file->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
    } catch (const spdlog::spdlog_ex& e) {
        // A failed open leaves any earlier logger in s.file; dropping it first means the warning
        // goes to standard error and the listener only.
        s.file.reset();
        Warning(std::string("Log: cannot open the log file: ") + e.what());
    }
}

void SetQuiet(bool quiet) {
    // Only the console level changes; the file and the listener still get Info lines.
    state().console->set_level(quiet ? spdlog::level::warn : spdlog::level::info);
}

void SetListener(std::function<void(Level, std::string_view)> listener) {
    state().listener = std::move(listener);
}

std::string_view LevelName(Level level) {
    switch (level) {
        case Level::Info:
            return "info";
        case Level::Warning:
            return "warning";
        case Level::Error:
            return "error";
    }
    return "info";
}

}  // namespace engine::log
