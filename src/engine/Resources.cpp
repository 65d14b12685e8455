#include "engine/Resources.h"

#include "engine/Log.h"

namespace engine {

std::map<std::string, Prefab, std::less<>>& Resources::table() {
    static std::map<std::string, Prefab, std::less<>> templates;
    return templates;
}

void Resources::Register(Prefab prefab) {
    std::string name = prefab.name;
    table()[std::move(name)] = std::move(prefab);
}

const Prefab* Resources::Load(std::string_view name) {
    const auto it = table().find(name);
    if (it != table().end()) return &it->second;
    log::Warning("Resources: no template named '" + std::string(name) + "'");
    return nullptr;
}

void Resources::Clear() {
    table().clear();
}

}  // namespace engine
