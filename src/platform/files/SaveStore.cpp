/*
 * Keeps typed values in one JSON object in memory and writes the whole object back after a change.
 * Reads go through Payload, which checks that the entry is wrapped under the type asked for; the
 * getter then checks the payload itself, and either mismatch ends in the fallback. Setters go
 * through Put, which does the wrapping, and both Put and DeleteKey finish in Persist.
 */
#include "platform/files/SaveStore.h"

#include <utility>

#include "engine/Log.h"

namespace platform {

namespace {

// These are the member names in the file, so changing one makes entries already saved under it
// read as the fallback.
constexpr std::string_view kIntType = "int";
constexpr std::string_view kBoolType = "bool";
constexpr std::string_view kDateTimeType = "datetime";

}  // namespace

// file_ has to be declared before entries_ in the class: members initialise in that order, and
// entries_ is read through file_.
SaveStore::SaveStore(const std::filesystem::path& directory)
    : file_(directory / kFileName, "Save"), entries_(file_.Read()) {
    instance_ = this;
}

SaveStore::~SaveStore() {
    // A newer store may have taken the pointer since, and destroying an older one must leave it in
    // place.
    if (instance_ == this) instance_ = nullptr;
}

std::int32_t SaveStore::GetInt(std::string_view key, std::int32_t fallback) const {
    const auto payload = Payload(key, kIntType);
    if (!payload) return fallback;
    if (!HoldsInt32(*payload)) {
        WarnOnce(key, kIntType);
        return fallback;
    }
    return payload->get<std::int32_t>();
}

bool SaveStore::GetBool(std::string_view key, bool fallback) const {
    const auto payload = Payload(key, kBoolType);
    if (!payload) return fallback;
    if (!payload->is_boolean()) {
        WarnOnce(key, kBoolType);
        return fallback;
    }
    return payload->get<bool>();
}

engine::DateTime SaveStore::GetDateTime(std::string_view key, engine::DateTime fallback) const {
    const auto payload = Payload(key, kDateTimeType);
    if (!payload) return fallback;
    // The type test comes first because get<std::string>() throws on a JSON value that is not a
    // string.
    const auto parsed = payload->is_string()
                            ? engine::DateTime::ParseIso(payload->get<std::string>())
                            : std::nullopt;
    if (!parsed) {
        WarnOnce(key, kDateTimeType);
        return fallback;
    }
    return *parsed;
}

void SaveStore::SetInt(std::string_view key, std::int32_t value) {
    Put(key, kIntType, value);
}

void SaveStore::SetBool(std::string_view key, bool value) {
    Put(key, kBoolType, value);
}

void SaveStore::SetDateTime(std::string_view key, engine::DateTime value) {
    Put(key, kDateTimeType, value.ToIso());
}

bool SaveStore::HasKey(std::string_view key) const {
    return entries_.contains(key);
}

void SaveStore::DeleteKey(std::string_view key) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return;
    entries_.erase(it);
    warnedKeys_.erase(std::string(key));
    Persist();
}

std::optional<nlohmann::json> SaveStore::Payload(std::string_view key,
                                                 std::string_view type) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    if (!it->is_object() || it->size() != 1 || !it->contains(type)) {
        WarnOnce(key, type);
        return std::nullopt;
    }
    return it->at(std::string(type));
}

void SaveStore::WarnOnce(std::string_view key, std::string_view type) const {
    // The set is keyed by name alone, so a second read as yet another type stays silent.
    if (!warnedKeys_.emplace(key).second) return;
    const auto it = entries_.find(key);
    const std::string held = it == entries_.end() ? "nothing" : it->dump();
    engine::log::Warning("Save: key \"" + std::string(key) + "\" in " + path().string() +
                         " is read as " + std::string(type) + " but holds " + held +
                         "; using the default");
}

void SaveStore::Put(std::string_view key, std::string_view type, nlohmann::json payload) {
    nlohmann::json entry = nlohmann::json::object();
    entry[std::string(type)] = std::move(payload);
    // Replacing the whole entry keeps it to one member: a bool set over {"int": 12} leaves just
    // {"bool": true}.
    entries_[std::string(key)] = std::move(entry);
    warnedKeys_.erase(std::string(key));
    Persist();
}

void SaveStore::Persist() const {
    // A failed write is logged by the file; the value still holds for this run.
    (void)file_.Write(entries_);
}

}  // namespace platform
