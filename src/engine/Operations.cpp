/*
 * Maps each name to a stack of callbacks, newest last, and Invoke runs the top one. Removing an
 * owner's entries uncovers the previous registration: if A and then B register a name, B runs, and
 * A runs again once B is unregistered.
 */
#include "engine/Operations.h"

#include "engine/Log.h"

namespace engine {

void Operations::Register(std::string name, const void* owner, Fn fn) {
    ops_[std::move(name)].push_back({owner, std::move(fn)});
}

void Operations::UnregisterOwner(const void* owner) {
    for (auto it = ops_.begin(); it != ops_.end();) {
        std::erase_if(it->second, [&](const Entry& e) { return e.owner == owner; });
        // erase returns the next valid iterator, and dropping emptied names keeps them out of
        // Names.
        it = it->second.empty() ? ops_.erase(it) : std::next(it);
    }
}

bool Operations::Invoke(std::string_view name) {
    const auto it = ops_.find(name);
    if (it == ops_.end() || it->second.empty()) {
        log::Warning("Operations: no operation named '" + std::string(name) + "'");
        return false;
    }
    const Fn fn = it->second.back().fn;  // the call may re-register
    fn();
    return true;
}

bool Operations::Has(std::string_view name) const {
    const auto it = ops_.find(name);
    return it != ops_.end() && !it->second.empty();
}

std::vector<std::string> Operations::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entries] : ops_) names.push_back(name);
    return names;
}

}  // namespace engine
