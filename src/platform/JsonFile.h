#pragma once
// One JSON object kept in a file. Writes are atomic (a temporary file in the same folder,
// flushed to disk, then renamed over the old one), so a crash mid-write never loses what
// was there. A file that cannot be parsed is moved aside, never silently overwritten.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class JsonFile {
  public:
    /// `logPrefix` names the owner in log lines ("Save", "Prefs").
    JsonFile(std::filesystem::path path, std::string logPrefix);

    /// The file's object. A missing file gives an empty object. A file that is not valid
    /// JSON or whose top level is not an object is renamed to NAME.corrupt (replacing an
    /// older one), an error naming the file and the reason is logged, and an empty object is
    /// returned. An unreadable file is logged and left in place; the result is empty.
    [[nodiscard]] nlohmann::json Read() const;
    /// Replaces the file with `object` atomically, creating the folder if needed. On failure
    /// an error is logged, the old file is left untouched and the result is false.
    [[nodiscard]] bool Write(const nlohmann::json& object) const;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    /// Where a file that cannot be parsed is moved: NAME.corrupt beside it.
    [[nodiscard]] std::filesystem::path CorruptPath() const;
    /// The temporary file a write goes through: NAME.tmp beside it.
    [[nodiscard]] std::filesystem::path TempPath() const;

  private:
    void MoveAside(const std::string& reason) const;
    void LogError(const std::string& what) const;

    std::filesystem::path path_;
    std::string logPrefix_;
};

/// True for a JSON integer that fits in int32 (the stores' integer type).
[[nodiscard]] bool HoldsInt32(const nlohmann::json& value);

}  // namespace platform
