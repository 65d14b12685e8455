/*
 * Plays many seeded games by starting this same program as headless child processes, then gathers
 * their records into tables and a report. Control runs from RunSimulation through CheckData and
 * MakeJobs to RunAll, which keeps a limited number of children going and reads each one's log as
 * it ends, and on to WriteReport. Parent and child share nothing but the command line, the
 * environment and files in a work folder, which is deleted once the report has been written. A
 * failed run leaves an empty slot and does not stop the others.
 */
#include "app/simulate/Simulator.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/data/DataReader.h"
#include "app/data/GameData.h"
#include "app/autoplay/RunRecord.h"
#include "app/autoplay/Strategy.h"
#include "app/simulate/Figures.h"
#include "app/simulate/Report.h"
#include "app/simulate/RunTables.h"

// Passed to posix_spawn so that each child inherits this process's environment.
extern char** environ;

namespace app::simulate {

namespace {
namespace fs = std::filesystem;
using autoplay::RunRecord;

// Results of RunSimulation. kBadData is returned before any folder is touched.
constexpr int kOk = 0, kRuntimeError = 1, kBadData = 2;
// 60 frames a second for 60 seconds, so a limit of 10 minutes becomes 36000 frames.
constexpr double kFramesPerMinute = 60.0 * 60.0;
/// The calendar every simulated run believes in, so a seed plays the same on any day.
constexpr const char* kFixedNow = "2026-06-01T12:00:00";
constexpr int kBarWidth = 32;

// The three paths are unique to each job, so runs going on at the same time do not write over each
// other.
struct Job {
    std::string dataFile;  // empty: the default data file
    std::string dataLabel;
    std::string strategy;
    unsigned long long seed = 0;
    fs::path log, dataDir, output;
};

// Children end in any order; the index leads from a process back to its job and to its slot in the
// results.
struct Running {
    pid_t pid;
    std::size_t job;
};

// The link leads to the binary now running, so the children play with the same build as the
// parent.
fs::path SelfExecutable() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path("chomp-arena") : self;
}

std::vector<std::string> ChildArgs(const Job& job, const Options& o, const fs::path& self) {
    // The cast drops a part frame. Everything that shapes a run is passed explicitly, and an empty
    // data file adds no option, which leaves the child to its default.
    const auto frames = static_cast<long long>(o.maxMinutes * kFramesPerMinute);
    std::vector<std::string> args = {self.string(), "--headless", "--online", "--scene", "2",
                                      "--now", o.now.empty() ? kFixedNow : o.now,
                                      "--seed", std::to_string(job.seed),
                                      "--autoplay", job.strategy,
                                      "--autoplay-log", job.log.string(),
                                      "--data-dir", job.dataDir.string(),
                                      "--frames", std::to_string(frames)};
    if (!job.dataFile.empty()) {
        args.push_back("--game-data");
        args.push_back(job.dataFile);
    }
    return args;
}

/// Starts a run with its output going to its own file; -1 when it cannot start.
pid_t Spawn(const Job& job, const Options& o, const fs::path& self) {
    std::vector<std::string> args = ChildArgs(job, o, self);
    // argv holds pointers into the strings of args, so args must not change or go away until
    // posix_spawn has returned. The closing null marks the end of the list.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // With an empty standard input, a child cannot wait for or swallow what is typed at the
    // terminal.
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, job.output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Has to come after the open above: it copies whatever standard output is at that moment, so
    // both streams end up in the job's file.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return rc == 0 ? pid : -1;
}

// On a terminal one line is redrawn in place; in a log, where that would not work, a new line is
// written for each tenth of the work.
class Progress {
  public:
    explicit Progress(std::size_t total)
        : total_(total), tty_(isatty(STDERR_FILENO) != 0), start_(Clock::now()) {}

    void Show(std::size_t done, std::size_t failed) {
        const double share = total_ ? double(done) / double(total_) : 1.0;
        // 25 of 100 runs give step 2. In a log, calls within the same step are dropped, except the
        // last one.
        const auto step = static_cast<int>(share * 10.0);
        if (!tty_ && step == lastStep_ && done != total_) return;  // a log: every tenth
        lastStep_ = step;
        const double spent = std::chrono::duration<double>(Clock::now() - start_).count();
        // Assumes the remaining runs take as long on average as those done: 20 of 80 in 60 s
        // leaves 3 s for each of 60 runs, or 3:00. Before the first run ends there is nothing to
        // go by and it shows 0.
        const double left = done ? spent / double(done) * double(total_ - done) : 0.0;
        const int filled = static_cast<int>(share * kBarWidth);
        // The spaces at the end of the terminal form cover what is left of a longer previous line.
        std::fprintf(stderr, "%s  [%s%s] %zu/%zu runs%s  %d:%02d left%s", tty_ ? "\r" : "",
                     std::string(std::size_t(filled), '#').c_str(),
                     std::string(std::size_t(kBarWidth - filled), '-').c_str(), done, total_,
                     failed ? (" (" + std::to_string(failed) + " failed)").c_str() : "",
                     int(left) / 60, int(left) % 60, tty_ ? "   " : "\n");
        if (tty_ && done == total_) std::fputc('\n', stderr);
        std::fflush(stderr);
    }

  private:
    using Clock = std::chrono::steady_clock;
    std::size_t total_;
    bool tty_;
    Clock::time_point start_;
    // -1 matches no step, so the first call is printed in a log as well.
    int lastStep_ = -1;
};

// The position gives the letter: 0 becomes A and the file to compare with becomes B. An empty
// first entry stands for the default file.
std::vector<std::string> DataFiles(const Options& o) {
    std::vector<std::string> files = {o.gameData};
    if (!o.compareGameData.empty()) files.push_back(o.compareGameData);
    return files;
}

// The leading letter keeps two files of the same name apart, and SamplesFileName uses nothing else
// of the label.
std::string LabelOf(std::size_t index, const std::string& file) {
    const std::string name = file.empty() ? fs::path(DefaultGameDataPath()).filename().string()
                                          : fs::path(file).filename().string();
    return std::string(1, char('A' + index)) + ": " + name;
}

/// Every data file must load before any run starts.
bool CheckData(const std::vector<std::string>& files) {
    // Stops at the first file that fails, since otherwise each run on it would fail one by one.
    for (const std::string& f : files) {
        try {
            (void)LoadGameData(f.empty() ? DefaultGameDataPath() : f);
        } catch (const DataError& e) {
            std::fprintf(stderr, "chomp-arena: %s\n", e.what());
            return false;
        }
    }
    return true;
}

std::vector<Job> MakeJobs(const Options& o, const fs::path& work) {
    std::vector<Job> jobs;
    const std::vector<std::string> files = DataFiles(o);
    // Each data file and strategy gets the same seeds, so groups are compared on equal terms.
    const unsigned long long first = o.seedGiven ? o.seed : 1;
    for (std::size_t d = 0; d < files.size(); ++d)
        for (const std::string& text : o.strategies) {
            // The result is dereferenced directly, so the strategies must already be known to
            // parse. The child and the file names get the name in the form that Name returns.
            const std::string strategy = autoplay::ParseStrategy(text)->Name();
            for (int i = 0; i < o.simulate; ++i) {
                Job j;
                j.dataFile = files[d];
                j.dataLabel = LabelOf(d, files[d]);
                j.strategy = strategy;
                j.seed = first + static_cast<unsigned long long>(i);
                // The number of jobs so far serves as a unique name, starting from 0.
                const std::string name = std::to_string(jobs.size());
                j.log = work / (name + ".jsonl");
                j.dataDir = work / name;
                j.output = work / (name + ".out");
                jobs.push_back(std::move(j));
            }
        }
    return jobs;
}

std::string LastLines(const fs::path& file, std::size_t count) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::string out;
    // The test comes before the subtraction because the sizes are unsigned; a short file is
    // returned whole and an unreadable one gives an empty string.
    for (std::size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i)
        out += "    " + lines[i] + "\n";
    return out;
}

/// The run's record; null when it wrote none (the reason goes to standard error).
std::optional<RunRecord> Collect(const Job& job, int status) {
    std::ifstream in(job.log);
    std::string line;
    // A record counts only if the child exited by itself with status 0 and wrote at least one
    // line. Only that first line is read.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && std::getline(in, line)) {
        try {
            RunRecord r = autoplay::RunRecordFromJson(nlohmann::json::parse(line));
            // The child is told the data file but not its label, so the label is filled in here.
            r.data = job.dataLabel;
            return r;
        } catch (const nlohmann::json::exception& e) {
            std::fprintf(stderr, "\nchomp-arena: run %s seed %llu wrote a broken record: %s\n",
                         job.strategy.c_str(), job.seed, e.what());
            return std::nullopt;
        }
    }
    // The leading line break moves the message off the progress line. A child that exits with 0
    // but leaves no record also ends up here, as "status 0".
    std::fprintf(stderr, "\nchomp-arena: run %s seed %llu failed (%s %d); its last lines:\n%s",
                 job.strategy.c_str(), job.seed, WIFEXITED(status) ? "status" : "signal",
                 WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status),
                 LastLines(job.output, 8).c_str());
    return std::nullopt;
}

/// Runs every job, `parallel` at a time; the records in job order.
std::vector<std::optional<RunRecord>> RunAll(const std::vector<Job>& jobs, const Options& o,
                                             std::size_t parallel) {
    const fs::path self = SelfExecutable();
    std::vector<std::optional<RunRecord>> records(jobs.size());
    std::vector<Running> running;
    std::size_t next = 0, done = 0, failed = 0;
    Progress progress(jobs.size());
    progress.Show(0, 0);
    while (done < jobs.size()) {
        // Fills the free places first. parallel has to be at least 1, or nothing would ever start
        // and the outer loop would not end.
        while (running.size() < parallel && next < jobs.size()) {
            const pid_t pid = Spawn(jobs[next], o, self);
            if (pid < 0) {
                std::fprintf(stderr, "\nchomp-arena: cannot start %s\n", self.c_str());
                // A job that cannot start still counts as done, because the outer loop waits for
                // that total.
                ++done;
                ++failed;
            } else {
                running.push_back({pid, next});
            }
            ++next;
        }
        if (running.empty()) continue;
        int status = 0;
        // Blocks until any child ends. An interrupted wait returns -1, which matches no run, so
        // the loop simply waits again.
        const pid_t pid = waitpid(-1, &status, 0);
        const auto it = std::find_if(running.begin(), running.end(),
                                     [pid](const Running& r) { return r.pid == pid; });
        if (it == running.end()) continue;
        const Job& job = jobs[it->job];
        // Stored by job index, so the results keep the job order however the children finish.
        records[it->job] = Collect(job, status);
        if (!records[it->job]) ++failed;
        std::error_code ec;
        // Each run's data folder goes as soon as it ends, which limits the disk space in use. A
        // failure to delete it is ignored.
        fs::remove_all(job.dataDir, ec);
        running.erase(it);
        ++done;
        progress.Show(done, failed);
    }
    return records;
}

bool WriteText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing first brings out errors of buffered writes, such as a full disk, before the stream
    // is tested.
    out.flush();
    if (out) return true;
    std::fprintf(stderr, "chomp-arena: cannot write %s\n", file.c_str());
    return false;
}

bool WriteReport(const fs::path& dir, const std::vector<RunRecord>& runs, const Options& o) {
    std::ostringstream csv, jsonl;
    WriteRunsCsv(csv, runs);
    bool ok = WriteText(dir / "runs.csv", csv.str());
    for (const RunRecord& r : runs) {
        jsonl << autoplay::ToJson(r).dump() << '\n';
        std::ostringstream samples;
        WriteSamplesCsv(samples, r);
        // The write stands before "&& ok" so that it is still tried after an earlier file has
        // failed.
        ok = WriteText(dir / "runs" / SamplesFileName(r), samples.str()) && ok;
    }
    ok = WriteText(dir / "runs.jsonl", jsonl.str()) && ok;
    const std::vector<Group> groups = MakeGroups(runs);
    // Has to pick the first seed by the same rule as MakeJobs, or the page would state the wrong
    // range.
    ReportInfo info{o.simulate, o.seedGiven ? o.seed : 1, {}};
    for (const std::string& f : DataFiles(o)) info.dataFiles.push_back(f.empty() ? DefaultGameDataPath() : f);
    ok = WriteText(dir / "report.html", RenderReport(groups, info)) && ok;
    for (const Group& g : groups)
        for (const TargetCheck& t : CheckTargets(g))
            std::fprintf(stderr, "  %-32s %-4s %s: %s\n", g.Label().c_str(), t.met ? "ok" : "NOT",
                         t.target.c_str(), t.value.c_str());
    return ok;
}
}  // namespace

int RunSimulation(const Options& o) {
    if (!CheckData(DataFiles(o))) return kBadData;
    const fs::path dir = fs::absolute(o.report);
    const fs::path work = dir / "work";
    std::error_code ec;
    // Clears what a broken-off simulation left behind, so an old log cannot pass for the record of
    // a new run.
    fs::remove_all(work, ec);
    fs::create_directories(work, ec);
    fs::create_directories(dir / "runs", ec);
    if (ec) {
        std::fprintf(stderr, "chomp-arena: cannot make the report folder %s: %s\n", dir.c_str(),
                     ec.message().c_str());
        return kRuntimeError;
    }
    const std::vector<Job> jobs = MakeJobs(o, work);
    // hardware_concurrency may return 0 when the number is unknown; the floor of 1 meets what
    // RunAll needs.
    const std::size_t parallel = o.jobs > 0 ? std::size_t(o.jobs)
                                            : std::max(1u, std::thread::hardware_concurrency());
    std::fprintf(stderr, "Simulating %zu runs, %zu at a time, into %s\n", jobs.size(), parallel,
                 dir.c_str());
    const std::vector<std::optional<RunRecord>> results = RunAll(jobs, o, parallel);
    // Failed runs are dropped here, and the report is made from the rest.
    std::vector<RunRecord> runs;
    for (const auto& r : results)
        if (r) runs.push_back(*r);
    const bool written = WriteReport(dir, runs, o);
    fs::remove_all(work, ec);
    std::fprintf(stderr, "Report: %s\n", (dir / "report.html").c_str());
    if (!written) return kRuntimeError;
    // One missing run is enough for an error status, even though the report has been written.
    return runs.size() == jobs.size() ? kOk : kRuntimeError;
}

}  // namespace app::simulate
