/*
 * Keeps named callbacks and event journals behind one static instance pointer. Fields and commands
 * carry an owner tag, so one call can drop an owner's callbacks before what they capture dies.
 * Journal entries pile up until FillState moves them into a reply.
 */
#include "engine/QaHooks.h"

namespace engine {

QaHooks::QaHooks() {
    instance_ = this;
}

QaHooks::~QaHooks() {
    if (instance_ == this) instance_ = nullptr;
}

void QaHooks::Record(std::string_view journal, nlohmann::json entry) {
    if (!instance_) return;
    auto it = instance_->journals_.find(journal);
    if (it == instance_->journals_.end())
        it = instance_->journals_.emplace(std::string(journal), nlohmann::json::array()).first;
    nlohmann::json& list = it->second;
    // At the cap the oldest entry makes room: the 5001st push leaves entries 2 to 5001.
    if (list.size() >= kMaxJournalEntries) list.erase(list.begin());
    list.push_back(std::move(entry));
}

void QaHooks::DeclareJournal(std::string_view journal) {
    if (!journals_.contains(journal))
        journals_.emplace(std::string(journal), nlohmann::json::array());
}

void QaHooks::AddStateField(std::string name, const void* owner, StateFn fn) {
    // A repeated name replaces callback and owner together, so the earlier owner's RemoveOwner no
    // longer touches it.
    fields_[std::move(name)] = {owner, std::move(fn)};
}

void QaHooks::AddCommand(std::string name, const void* owner, CommandFn fn) {
    commands_[std::move(name)] = {owner, std::move(fn)};
}

void QaHooks::RemoveOwner(const void* owner) {
    std::erase_if(fields_, [&](const auto& kv) { return kv.second.owner == owner; });
    std::erase_if(commands_, [&](const auto& kv) { return kv.second.owner == owner; });
}

void QaHooks::FillState(nlohmann::json& state) {
    for (const auto& [name, field] : fields_) state[name] = field.fn();
    for (auto& [name, list] : journals_) {
        state[name] = std::move(list);
        // The key stays with a fresh array, so a quiet journal still shows up as an empty list.
        list = nlohmann::json::array();
    }
}

const QaHooks::CommandFn* QaHooks::FindCommand(std::string_view name) const {
    const auto it = commands_.find(name);
    return it == commands_.end() ? nullptr : &it->second.fn;
}

}  // namespace engine
