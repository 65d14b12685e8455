/*
 * Loads and stores one JSON object, logging what goes wrong. Read falls back to an empty object
 * when the content cannot be used, and calls MoveAside for content that does not parse or is not
 * an object. Write fills a temporary file, syncs and closes it, renames it over the target, then
 * syncs the folder. The rename is the only step of Write that touches the target, so a failure
 * before it leaves the old content whole.
 */
#include "platform/JsonFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/Log.h"
#include "platform/Host.h"

namespace platform {

namespace {

constexpr int kIndent = 2;
constexpr mode_t kFileMode = 0644;

// Reads errno as it stands, so call it before anything else that can set errno.
std::string ErrnoText() {
    return std::strerror(errno);
}

// Writes every byte, retrying short writes and interrupted calls.
bool WriteAll(int fd, const std::string& text) {
    // Counts the bytes accepted so far: if 10 are offered and 4 are taken, the next call starts at
    // offset 4 and offers 6.
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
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
    std::filesystem::path p = path_;
    // `+=` appends to the name without a separator, so save.json becomes save.json.corrupt in the
    // same folder.
    p += ".corrupt";
    return p;
}

std::filesystem::path JsonFile::TempPath() const {
    std::filesystem::path p = path_;
    p += ".tmp";
    return p;
}

nlohmann::json JsonFile::Read() const {
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) return nlohmann::json::object();
    std::ifstream in(path_, std::ios::binary);
    // A directory also exists and may even open as a stream, so the file type is checked as well
    // as the stream.
    if (!std::filesystem::is_regular_file(path_, ec) || !in) {
        LogError("cannot read " + path_.string() + ": not a readable file; using defaults");
        return nlohmann::json::object();
    }
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        LogError("cannot read " + path_.string() + ": read error; using defaults");
        return nlohmann::json::object();
    }
    // The false argument turns exceptions off: bad text, an empty file included, comes back as a
    // discarded value.
    nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded()) {
        MoveAside("it is not valid JSON");
        return nlohmann::json::object();
    }
    if (!parsed.is_object()) {
        MoveAside(std::string("its top level is ") + parsed.type_name() + ", not an object");
        return nlohmann::json::object();
    }
    return parsed;
}

bool JsonFile::Write(const nlohmann::json& object) const {
    std::error_code ec;
    const std::filesystem::path folder = path_.parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    const std::filesystem::path temp = TempPath();
    // Serialized before the temporary file is opened, because dump throws on strings that are not
    // valid UTF-8 and no descriptor is open yet.
    const std::string text = object.dump(kIndent) + "\n";

    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
    if (fd < 0) {
        LogError("cannot write " + path_.string() + ": cannot create " + temp.string() + " (" +
                 ErrnoText() + "); the old file is kept");
        return false;
    }
    // The sync has to come before the rename, or a crash could leave the final name on data that
    // never reached the disk.
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    // Taken before close, which may overwrite errno.
    const std::string writeError = written ? std::string() : ErrnoText();
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        std::filesystem::remove(temp, ec);
        LogError("cannot write " + path_.string() + " (" +
                 (written ? std::string("close failed") : writeError) + "); the old file is kept");
        return false;
    }
    if (std::rename(temp.c_str(), path_.c_str()) != 0) {
        const std::string reason = ErrnoText();
        std::filesystem::remove(temp, ec);
        LogError("cannot replace " + path_.string() + " (" + reason + "); the old file is kept");
        return false;
    }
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
    // Unsigned values are tested first because is_number_integer is true for them too, and a huge
    // one would wrap in int64: 18446744073709551615 would become -1 and pass. 2147483647 passes,
    // 2147483648 does not, and 3.0 is a float, refused below.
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
