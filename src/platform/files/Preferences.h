#pragma once
// The preference store: DIR/prefs.json. Changes live in memory until Save(); without it
// they are lost when the program ends, as on players' devices.
//
// File format: one flat object; integers are JSON integers and texts JSON strings, so the
// two types stay apart: {"CountOpenGame": 3, "OPEN_AD_UNIT_ID": "ca-app-1"}.
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/files/JsonFile.h"

namespace platform {

class Preferences {
  public:
    static constexpr std::string_view kFileName = "prefs.json";

    /// Loads DIR/prefs.json; a missing or unreadable file starts empty (see JsonFile).
    explicit Preferences(const std::filesystem::path& directory);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    /// The app's store (the newest one made), null before the app has made one.
    [[nodiscard]] static Preferences* Instance() { return instance_; }

    /// `fallback` when the key is absent; a key of the other type (or an integer outside
    /// int32) also reads as `fallback` and logs a warning, once per key.
    [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t fallback) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback) const;
    /// Change the value in memory only; Save() writes it.
    void SetInt(std::string_view key, std::int32_t value);
    void SetString(std::string_view key, std::string_view value);
    [[nodiscard]] bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    /// Writes every value to the file (atomically). A failure is logged and the values stay
    /// in memory, so a later Save can still succeed; the result says whether it was written.
    bool Save();
    /// True when something changed since the last successful load or save.
    [[nodiscard]] bool HasUnsavedChanges() const { return dirty_; }

    [[nodiscard]] const std::filesystem::path& path() const { return file_.path(); }
    /// Every key with its value (saved or not), as the file holds them (QA).
    [[nodiscard]] const nlohmann::json& values() const { return values_; }

  private:
    void WarnOnce(std::string_view key, std::string_view type) const;
    void Put(std::string_view key, nlohmann::json value);

    JsonFile file_;
    nlohmann::json values_;
    bool dirty_ = false;
    mutable std::set<std::string, std::less<>> warnedKeys_;
    static inline Preferences* instance_ = nullptr;
};

}  // namespace platform
