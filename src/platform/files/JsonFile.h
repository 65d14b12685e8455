#pragma once
// One JSON object kept in a file. Writes are atomic (a temporary file in the same folder,
// flushed to disk, then renamed over the old one), so a crash mid-write never loses what
// was there. A file that cannot be parsed is moved aside, never silently overwritten; a
// file that exists but cannot be read is kept and never written over.
#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class JsonFile {
  public:
    /// `logPrefix` names the owner in log lines ("Save", "Prefs").
    JsonFile(std::filesystem::path path, std::string logPrefix);

    /// The owner's own check of the file's content: empty when it can use it, otherwise
    /// what is wrong ("'installTime' is not a text").
    using Check = std::function<std::string(const nlohmann::json& object)>;

    /// The file's object. A missing file gives an empty object. A file that is not valid
    /// JSON, nests deeper than engine::JsonParser allows, has a top level that is not an
    /// object or fails `check` is renamed to NAME.corrupt (replacing an older one), an error
    /// naming the file and the reason is logged, and an empty object is returned.
    /// A file that exists but cannot be read (permissions, a folder in its place) is logged
    /// and left in place, the result is empty, and every later Write refuses to replace it.
    [[nodiscard]] nlohmann::json Read(const Check& check = {});
    /// Replaces the file with `object` atomically, creating the folder if needed. On failure
    /// (or when Read found the file unreadable) an error is logged, the old file is left
    /// untouched and the result is false.
    [[nodiscard]] bool Write(const nlohmann::json& object) const;
    /// True once Read found a file it could not read; it is then never written over.
    [[nodiscard]] bool keptUnread() const { return keptUnread_; }

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    /// Where a file that cannot be parsed is moved: NAME.corrupt beside it.
    [[nodiscard]] std::filesystem::path CorruptPath() const;
    /// The temporary file a write goes through: NAME.tmp beside it.
    [[nodiscard]] std::filesystem::path TempPath() const;

  private:
    void MoveAside(const std::string& reason) const;
    void KeepUnread(const std::string& reason);
    void LogError(const std::string& what) const;

    std::filesystem::path path_;
    std::string logPrefix_;
    bool keptUnread_ = false;
    mutable bool refusalLogged_ = false;
};

/// True for a JSON integer that fits in int32 (the stores' integer type).
[[nodiscard]] bool HoldsInt32(const nlohmann::json& value);

}  // namespace platform
