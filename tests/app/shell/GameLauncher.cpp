/*
 * Runs the game as a child process for tests and hands back what it printed, in one of two styles.
 * RunProgram feeds it a prepared input file, waits for the end and collects output, errors and
 * status; RunGame and RunSession build on that. LiveGame keeps the process running behind two
 * pipes, so a test can choose a command after seeing the last reply. Both styles send standard
 * error to a file in the test's folder and work against a deadline, after which the child is
 * killed. The folder has to outlive the process that uses it.
 */
#include "app/shell/GameLauncher.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <thread>

namespace app::test {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Failure messages quote only the end of a long log, where the cause of a sudden end is usually
// found.
constexpr std::size_t kTailBytes = 4000;

// The process id separates test programs running side by side, and the counter separates several
// folders within one test.
std::string FolderName() {
    static int count = 0;
    std::string name = "chomp-run";
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
        name = std::string("chomp-") + info->test_suite_name() + "-" + info->name();
    // The name goes unquoted into shell commands, and a parameterised test's name contains a slash
    // that would split the path: "Table/Errors" becomes "Table_Errors". The cast is needed because
    // isalnum is undefined for negative chars.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '_';
    return name + "-" + std::to_string(getpid()) + "-" + std::to_string(++count);
}

std::string Slurp(const fs::path& p) {
    std::ifstream f(p);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string Tail(const std::string& text) {
    return text.size() > kTailBytes ? text.substr(text.size() - kTailBytes) : text;
}

std::string Seconds(std::chrono::milliseconds limit) {
    return std::to_string(std::chrono::duration<double>(limit).count()) + " s";
}

/// In the child: the shell replaces itself by the command, so the process id is the game's.
[[noreturn]] void Exec(const std::string& command) {
    const std::string line = "exec " + command;
    execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
    // Reached only when the shell could not be started; 127 is also what a shell returns for an
    // unknown command. _exit skips the exit handlers and buffered output the child inherited from
    // the test program.
    _exit(127);
}

// For the child only, since a failure ends the process. After dup2 the file stays open under `fd`,
// so the first descriptor can be closed.
void Redirect(const fs::path& file, int fd, int flags) {
    const int opened = open(file.c_str(), flags, 0644);
    if (opened < 0) _exit(126);
    dup2(opened, fd);
    close(opened);
}

int ExitStatus(int raw) {
    // A process ended by a signal has no exit status; -1 lies outside the 0 to 255 a normal exit
    // can give.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

/// Waits for the process to end until `deadline`; kills it then. True when it ended itself.
bool WaitUntil(pid_t pid, std::chrono::steady_clock::time_point deadline, int& raw) {
    while (true) {
        const pid_t done = waitpid(pid, &raw, WNOHANG);
        if (done == pid) return true;
        if (done < 0 && errno != EINTR) return true;  // not ours to wait for any more
        // Tested after waitpid, so a process that has already ended counts as ended even when the
        // deadline has passed.
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(pid, SIGKILL);
    // Collects the killed child so that it does not remain as a zombie. Blocking is fine here, as
    // SIGKILL cannot be caught.
    waitpid(pid, &raw, 0);
    return false;
}

}  // namespace

GameFolder::GameFolder() : path_(fs::temp_directory_path() / FolderName()) {
    fs::remove_all(path_);
    fs::create_directories(data());
}

GameFolder::~GameFolder() {
    // The overload with an error code does not throw on a failed removal; an exception leaving a
    // destructor would end the whole test program.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void GameFolder::WriteData(const std::string& name, const std::string& text) const {
    std::ofstream(data() / name) << text;
}

std::vector<json> GameRun::Replies() const {
    std::vector<json> lines;
    std::istringstream s(out);
    for (std::string line; std::getline(s, line);) lines.push_back(json::parse(line));
    return lines;
}

GameRun RunProgram(const GameFolder& folder, const std::string& command, const std::string& input,
                   std::chrono::milliseconds limit) {
    const fs::path in = folder.path() / "in.txt";
    const fs::path out = folder.path() / "out.txt";
    const fs::path err = folder.path() / "err.txt";
    // The temporary stream closes at the end of the statement, so the input is complete on disk
    // before the fork. With files instead of pipes neither process can block on a full buffer.
    std::ofstream(in) << input;
    GameRun run;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    const pid_t pid = fork();
    if (pid < 0) {
        ADD_FAILURE() << "cannot start " << command;
        return run;
    }
    // The child never leaves this block: Exec either becomes the command or exits.
    if (pid == 0) {
        Redirect(in, STDIN_FILENO, O_RDONLY);
        Redirect(out, STDOUT_FILENO, O_WRONLY | O_CREAT | O_TRUNC);
        Redirect(err, STDERR_FILENO, O_WRONLY | O_CREAT | O_TRUNC);
        Exec(command);
    }
    int raw = 0;
    run.timedOut = !WaitUntil(pid, deadline, raw);
    run.status = run.timedOut ? -1 : ExitStatus(raw);
    run.out = Slurp(out);
    run.err = Slurp(err);
    // Reported here so that callers need not check timedOut themselves; the output gathered so far
    // is still returned.
    if (run.timedOut)
        ADD_FAILURE() << "killed after " << Seconds(limit) << " without ending: " << command << "\n"
                      << Tail(run.err);
    return run;
}

GameRun RunGame(const GameFolder& folder, const std::string& args, const std::string& input) {
    // The arguments are pasted into a shell line, so a value with spaces or shell characters needs
    // quotes of its own.
    return RunProgram(
        folder,
        std::string(CHOMP_BINARY) + " --headless --data-dir " + folder.data().string() + " " + args,
        input);
}

std::vector<json> RunSession(const GameFolder& folder, const std::string& args,
                             const std::vector<json>& commands) {
    std::string input;
    for (const json& c : commands) input += c.dump() + "\n";
    const GameRun run = RunGame(folder, "--control " + args, input);
    EXPECT_EQ(run.status, 0) << Tail(run.err);
    return run.Replies();
}

std::vector<json> StatesOf(const std::vector<json>& replies) {
    std::vector<json> states;
    for (const json& r : replies)
        if (r.contains("scene")) states.push_back(r);
    return states;
}

LiveGame::LiveGame(const std::string& args, int seed, const std::string& saveJson)
    : deadline_(std::chrono::steady_clock::now() + kGameTimeLimit) {
    // The save has to be in place before Start, or the game could begin without it.
    if (!saveJson.empty()) folder_.WriteData("save.json", saveJson);
    Start(std::string(CHOMP_BINARY) + " --headless --control --online --seed " +
          std::to_string(seed) + " --data-dir " + folder_.data().string() + " " + args);
}

LiveGame::LiveGame(const std::string& command, std::chrono::milliseconds limit)
    : deadline_(std::chrono::steady_clock::now() + limit) {
    // The command runs exactly as given, without the options the other constructor adds.
    Start(command);
}

void LiveGame::Start(const std::string& command) {
    signal(SIGPIPE, SIG_IGN);  // a game that died must fail the test, not end the suite
    int toGame[2];
    int fromGame[2];
    if (pipe(toGame) != 0) return;
    if (pipe(fromGame) != 0) {
        close(toGame[0]);
        close(toGame[1]);
        return;
    }
    const fs::path err = folder_.path() / "err.txt";
    pid_ = fork();
    if (pid_ == 0) {
        dup2(toGame[0], STDIN_FILENO);
        dup2(fromGame[1], STDOUT_FILENO);
        // The child must drop these copies. If it kept the write end of its own input, it would
        // never see that input end.
        for (const int fd : {toGame[0], toGame[1], fromGame[0], fromGame[1]}) close(fd);
        Redirect(err, STDERR_FILENO, O_WRONLY | O_CREAT | O_TRUNC);
        Exec(command);
    }
    // The parent likewise gives up the child's ends; with fromGame[1] still open here, a read
    // would wait on after the game has died instead of reporting the end.
    close(toGame[0]);
    close(fromGame[1]);
    in_ = toGame[1];
    out_ = fromGame[0];
    if (pid_ < 0) Kill();
}

LiveGame::~LiveGame() {
    if (in_ >= 0) {
        // The game may be gone already, so the result of the write is ignored on purpose.
        const std::string quit = "{\"cmd\":\"quit\"}\n";
        (void)!write(in_, quit.data(), quit.size());
        close(in_);
        in_ = -1;
    }
    if (out_ >= 0) {
        // Closed before waiting, so that a game stuck on a full output pipe gets a failed write
        // instead of blocking until the deadline.
        close(out_);
        out_ = -1;
    }
    if (pid_ > 0) {
        int raw = 0;
        if (!WaitUntil(pid_, deadline_, raw)) ADD_FAILURE() << "the game did not quit in time";
        pid_ = -1;
    }
}

// Can be called repeatedly: whatever is released is set to -1. Afterwards Send reports that the
// game is not running, and the destructor finds nothing left to do.
void LiveGame::Kill() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        int raw = 0;
        waitpid(pid_, &raw, 0);
        pid_ = -1;
    }
    for (int* fd : {&in_, &out_})
        if (*fd >= 0) {
            close(*fd);
            *fd = -1;
        }
}

std::optional<std::string> LiveGame::ReadLine() {
    while (true) {
        // A read may bring more than one line or only part of one. From {"a":1}, a line break and
        // {"b" the first line is returned, while {"b" waits in pending_ for the next call.
        if (const auto end = pending_.find('\n'); end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        // The deadline covers the object's whole life, not a single reply. Less than a full
        // millisecond rounds down to 0 and counts as late.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline_ - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            late_ = true;
            return std::nullopt;
        }
        pollfd p{out_, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;  // the deadline is checked again above
        char chunk[4096];
        const ssize_t n = read(out_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        // Zero bytes mean the game closed its output. late_ stays unset, which lets Send tell an
        // ended game from a slow one.
        if (n <= 0) return std::nullopt;
        pending_.append(chunk, static_cast<std::size_t>(n));
    }
}

json LiveGame::Send(const json& command) {
    if (in_ < 0 || out_ < 0) {
        ADD_FAILURE() << "the game is not running";
        return nullptr;
    }
    const std::string line = command.dump() + "\n";
    // Start ignores SIGPIPE, so writing to a dead game returns an error here; a partial write is
    // treated the same way.
    if (write(in_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        ADD_FAILURE() << "the game ended before " << command.dump() << "\n" << ErrorTail();
        Kill();
        return nullptr;
    }
    const std::optional<std::string> reply = ReadLine();
    if (!reply || reply->empty()) {
        ADD_FAILURE() << (late_ ? "no reply in time (the game was killed) to "
                                : "the game ended on ")
                      << command.dump() << "\n"
                      << ErrorTail();
        Kill();
        return nullptr;
    }
    // Exceptions are off: a reply that is not JSON comes back as a discarded value for the test to
    // notice.
    return json::parse(*reply, nullptr, false);
}

// Entries lacking a key fall back to the defaults, but `state` itself must be an object, because
// value() throws on other types such as the null of a failed Send.
std::vector<std::string> LiveGame::Buttons(const json& state) {
    std::vector<std::string> names;
    for (const auto& e : state.value("ui", json::array()))
        if (e.value("interactable", false)) names.push_back(e.value("name", ""));
    return names;
}

bool LiveGame::Has(const json& state, const std::string& button) {
    for (const std::string& b : Buttons(state))
        if (b == button) return true;
    return false;
}

std::string LiveGame::ErrorTail() const {
    return Tail(Slurp(folder_.path() / "err.txt"));
}

}  // namespace app::test
