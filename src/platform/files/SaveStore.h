#pragma once
// The typed key/value save store: DIR/save.json, rewritten (atomically) on every change,
// so a value set is a value kept.
//
// File format: one object; each key maps to an object with exactly one member naming its
// type, so that an int, a bool and a date-time are never confused:
//   {"rankSave": {"int": 12}, "IS_SHOWED_RATING": {"bool": true},
//    "lastTimePlay": {"datetime": "2026-12-23T10:00:00"}}
// Date-times are local wall-clock time in engine::DateTime's ISO form.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/DateTime.h"
#include "platform/files/JsonFile.h"

namespace platform {

class SaveStore {
  public:
    static constexpr std::string_view kFileName = "save.json";

    /// Loads DIR/save.json; a missing or unreadable file starts empty (see JsonFile).
    explicit SaveStore(const std::filesystem::path& directory);
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;
    /// The app's store (the newest one made), null before the app has made one.
    [[nodiscard]] static SaveStore* Instance() { return instance_; }

    /// Each getter returns `fallback` when the key is absent. A key holding another type
    /// (or a malformed entry) also reads as `fallback` and logs a warning, once per key.
    [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t fallback) const;
    [[nodiscard]] bool GetBool(std::string_view key, bool fallback) const;
    [[nodiscard]] engine::DateTime GetDateTime(std::string_view key,
                                               engine::DateTime fallback) const;

    /// Each setter replaces the key's value (whatever its old type) and writes the file.
    void SetInt(std::string_view key, std::int32_t value);
    void SetBool(std::string_view key, bool value);
    void SetDateTime(std::string_view key, engine::DateTime value);

    /// True when the key holds a value of any type.
    [[nodiscard]] bool HasKey(std::string_view key) const;
    /// Removes the key and writes the file; nothing happens for an absent key.
    void DeleteKey(std::string_view key);

    [[nodiscard]] const std::filesystem::path& path() const { return file_.path(); }
    /// Every key with its typed entry ({"int": 12}, ...), as the file holds them (QA).
    [[nodiscard]] const nlohmann::json& entries() const { return entries_; }

  private:
    // The entry's payload when it holds `type`; warns (once per key) when it does not.
    [[nodiscard]] std::optional<nlohmann::json> Payload(std::string_view key,
                                                        std::string_view type) const;
    void WarnOnce(std::string_view key, std::string_view type) const;
    void Put(std::string_view key, std::string_view type, nlohmann::json payload);
    void Persist() const;

    JsonFile file_;
    nlohmann::json entries_;
    mutable std::set<std::string, std::less<>> warnedKeys_;
    static inline SaveStore* instance_ = nullptr;
};

}  // namespace platform
