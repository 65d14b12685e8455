/*
 * Looks templates up by name in a map whose nodes stay put, so pointers handed out survive later
 * insertions.
 */
#include "engine/Resources.h"

#include "engine/Log.h"

namespace engine {

const Prefab& Resources::Register(Prefab prefab) {
    Prefab& kept = Define(prefab.name);
    // Assigning into the entry keeps its address; the name was looked up before this move empties
    // it.
    kept = std::move(prefab);
    return kept;
}

Prefab& Resources::Define(std::string_view name) {
    auto it = templates_.find(name);
    if (it == templates_.end())
        it = templates_.emplace(std::string(name), Prefab{std::string(name), {}}).first;
    return it->second;
}

const Prefab* Resources::Load(std::string_view name) const {
    const auto it = templates_.find(name);
    if (it != templates_.end()) return &it->second;
    log::Warning("Resources: no template named '" + std::string(name) + "'");
    return nullptr;
}

}  // namespace engine
