/*
 * Loads and stores one JSON object through POSIX file calls. Read sorts the outcome into three
 * cases: a missing file gives an empty object, an unreadable one is marked through KeepUnread, and
 * one with unusable content goes to MoveAside. That mark is the state Read and Write share: once
 * it is set, Write refuses for the rest of this object's life, so Read has to come first for the
 * protection to work. Write builds the new content in a temporary file and renames it over the old
 * one only after it has been flushed and closed.
 */
#include "platform/files/JsonFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/JsonParser.h"
#include "engine/Log.h"
#include "platform/host/Host.h"

namespace platform {

namespace {

constexpr int kIndent = 2;
constexpr mode_t kFileMode = 0644;
constexpr std::size_t kReadChunk = 16384;

std::string ErrnoText() {
    return std::strerror(errno);
}

// Writes every byte, retrying short writes and interrupted calls.
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            // A signal arrived before any byte was written, so the same range is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // write may take fewer bytes than asked for; the next round continues after them.
        done += static_cast<std::size_t>(n);
    }
    return true;
}

enum class ReadOutcome { Missing, NotAFile, Failed, Read };

// The whole file into `text`; errno holds the reason of a failure.
ReadOutcome ReadWhole(const std::filesystem::path& path, std::string& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // Only a file that does not exist counts as Missing, which leaves later writes allowed. Any
    // other reason, such as denied permission, is Failed and blocks them.
    if (fd < 0) return errno == ENOENT ? ReadOutcome::Missing : ReadOutcome::Failed;
    struct stat info {};
    // Opening a folder read-only succeeds, so it is this type check that catches a folder in the
    // file's place.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return ReadOutcome::NotAFile;
    }
    char buffer[kReadChunk];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            // close may change errno, and the caller builds its message from it.
            const int error = errno;
            ::close(fd);
            errno = error;
            return ReadOutcome::Failed;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return ReadOutcome::Read;
}

// Makes the rename itself durable; failure here loses nothing already written.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

JsonFile::JsonFile(std::filesystem::path path, std::string logPrefix)
    : path_(std::move(path)), logPrefix_(std::move(logPrefix)) {}

std::filesystem::path JsonFile::CorruptPath() const {
    // Appended to the whole name rather than swapped for the extension: data.json becomes
    // data.json.corrupt.
    std::filesystem::path p = path_;
    p += ".corrupt";
    return p;
}

std::filesystem::path JsonFile::TempPath() const {
    std::filesystem::path p = path_;
    p += ".tmp";
    return p;
}

nlohmann::json JsonFile::Read(const Check& check) {
    std::string text;
    switch (ReadWhole(path_, text)) {
        case ReadOutcome::Missing:
            return nlohmann::json::object();
        case ReadOutcome::NotAFile:
            KeepUnread("not a readable file");
            return nlohmann::json::object();
        case ReadOutcome::Failed:
            KeepUnread(ErrnoText());
            return nlohmann::json::object();
        case ReadOutcome::Read:
            break;
    }
    engine::JsonParser::Result parsed = engine::JsonParser::Parse(text);
    if (!parsed.ok()) {
        MoveAside(parsed.tooDeep ? "it nests deeper than " +
                                       std::to_string(engine::JsonParser::kMaxDepth) + " levels"
                                 : "it is not valid JSON (" + parsed.error + ")");
        return nlohmann::json::object();
    }
    if (!parsed.value.is_object()) {
        MoveAside(std::string("its top level is ") + parsed.value.type_name() + ", not an object");
        return nlohmann::json::object();
    }
    if (check) {
        if (const std::string wrong = check(parsed.value); !wrong.empty()) {
            MoveAside(wrong);
            return nlohmann::json::object();
        }
    }
    // value is a member of a local, which a plain return would copy, so the move is spelled out.
    return std::move(parsed.value);
}

void JsonFile::KeepUnread(const std::string& reason) {
    keptUnread_ = true;
    LogError("cannot read " + path_.string() + ": " + reason +
             "; it is kept as it is and not written this run; using defaults");
}

bool JsonFile::Write(const nlohmann::json& object) const {
    if (keptUnread_) {
        // Once is enough: some owners write on every change.
        if (!refusalLogged_)
            LogError("not writing " + path_.string() +
                     ": it could not be read at start and is kept as it is");
        refusalLogged_ = true;
        return false;
    }
    std::error_code ec;
    const std::filesystem::path folder = path_.parent_path();
    // The error code is not looked at: if the folder is still missing, the open below fails and
    // reports it.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    const std::filesystem::path temp = TempPath();
    const std::string text = object.dump(kIndent) + "\n";

    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
    if (fd < 0) {
        LogError("cannot write " + path_.string() + ": cannot create " + temp.string() + " (" +
                 ErrnoText() + "); the old file is kept");
        return false;
    }
    // The data must be on disk before the rename. Otherwise a power cut could leave the new name
    // pointing at incomplete content.
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    // The text is taken before close, which may overwrite errno.
    const std::string writeError = written ? std::string() : ErrnoText();
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        std::filesystem::remove(temp, ec);
        LogError("cannot write " + path_.string() + " (" +
                 (written ? std::string("close failed") : writeError) + "); the old file is kept");
        return false;
    }
    // Both names are in the same folder and so on one file system, where rename swaps the file in
    // one step. A reader sees the old content or the new, never a mix.
    if (std::rename(temp.c_str(), path_.c_str()) != 0) {
        const std::string reason = ErrnoText();
        std::filesystem::remove(temp, ec);
        LogError("cannot replace " + path_.string() + " (" + reason + "); the old file is kept");
        return false;
    }
    // A bare file name has an empty parent path, which cannot be opened; the folder is then the
    // current one.
    SyncFolder(folder.empty() ? std::filesystem::path(".") : folder);
    host::DataFolderWritten();
    return true;
}

void JsonFile::MoveAside(const std::string& reason) const {
    std::error_code ec;
    std::filesystem::rename(path_, CorruptPath(), ec);
    if (ec) {
        LogError("cannot use " + path_.string() + " because " + reason +
                 ", and cannot move it aside (" + ec.message() + "); using defaults");
        return;
    }
    LogError("cannot use " + path_.string() + " because " + reason + "; moved it to " +
             CorruptPath().string() + " and using defaults");
}

bool HoldsInt32(const nlohmann::json& value) {
    // Unsigned values come first because is_number_integer is true for them too. Read as int64,
    // 18446744073709551615 would wrap to -1 and pass the range test; here it is compared with
    // 2147483647 and refused.
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    }
    if (!value.is_number_integer()) return false;
    const auto v = value.get<std::int64_t>();
    return v >= std::numeric_limits<std::int32_t>::min() &&
           v <= std::numeric_limits<std::int32_t>::max();
}

void JsonFile::LogError(const std::string& what) const {
    engine::log::Error(logPrefix_ + ": " + what);
}

}  // namespace platform
