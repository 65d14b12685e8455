/*
 * Keeps named integers and texts in a JSON object in memory, backed by a JsonFile. The constructor
 * loads the object, the getters and setters work on memory alone, and Save writes it all out, so a
 * change not followed by Save is lost. A value of the wrong type reads as the fallback and stays
 * stored until it is set or deleted.
 */
#include "platform/files/Preferences.h"

#include <utility>

#include "engine/Log.h"

namespace platform {

Preferences::Preferences(const std::filesystem::path& directory)
    : file_(directory / kFileName, "Prefs"), values_(file_.Read()) {
    instance_ = this;
}

Preferences::~Preferences() {
    if (instance_ == this) instance_ = nullptr;
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (!HoldsInt32(*it)) {
        WarnOnce(key, "an int32");
        return fallback;
    }
    return it->get<std::int32_t>();
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    if (!it->is_string()) {
        WarnOnce(key, "a text");
        return std::string(fallback);
    }
    return it->get<std::string>();
}

void Preferences::SetInt(std::string_view key, std::int32_t value) {
    Put(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    // Forgetting the warning lets a later wrong value under this key be reported again.
    warnedKeys_.erase(std::string(key));
    dirty_ = true;
}

bool Preferences::Save() {
    // A failed write leaves dirty_ as it was, since the changes are still only in memory.
    if (!file_.Write(values_)) return false;
    dirty_ = false;
    return true;
}

void Preferences::WarnOnce(std::string_view key, std::string_view type) const {
    // emplace reports false for a key already in the set, which ends repeat warnings. The getters
    // call this only after finding the key, so the find below has an entry to print.
    if (!warnedKeys_.emplace(key).second) return;
    engine::log::Warning("Prefs: key \"" + std::string(key) + "\" in " + path().string() +
                         " is read as " + std::string(type) + " but holds " +
                         values_.find(key)->dump() + "; using the default");
}

void Preferences::Put(std::string_view key, nlohmann::json value) {
    values_[std::string(key)] = std::move(value);
    warnedKeys_.erase(std::string(key));
    dirty_ = true;
}

}  // namespace platform
