// Control lines in the browser build. In the test page they arrive through the entry point
// chomp_control (the replies go to standard output, which the page reads line by line);
// headless under node they are read from standard input, which blocks there. Only the
// test page exports chomp_control (web/WebBuild.cmake): the players' page has no way in.
#include <emscripten.h>

#include <deque>
#include <iostream>
#include <string>

#include "app/qa/LineReader.h"

namespace {
std::deque<std::string>& PageLines() {
    static std::deque<std::string> lines;
    return lines;
}
}  // namespace

extern "C" void chomp_control(const char* line) {
    if (line != nullptr) PageLines().emplace_back(line);
}

namespace app {

LineReader::LineReader() : shared_(std::make_shared<Shared>()) {}

std::optional<std::string> LineReader::TryPop() {
    std::deque<std::string>& lines = PageLines();
    if (lines.empty()) return std::nullopt;
    std::string line = std::move(lines.front());
    lines.pop_front();
    return line;
}

std::optional<std::string> LineReader::WaitPop() {
    if (std::optional<std::string> line = TryPop()) return line;
    std::string line;
    if (std::getline(std::cin, line)) return line;
    shared_->ended = true;
    return std::nullopt;
}

bool LineReader::ended() const {
    return shared_->ended && PageLines().empty();
}

}  // namespace app
