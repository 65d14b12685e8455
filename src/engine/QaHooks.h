#pragma once
// Extension points of the QA control protocol: parts of the game add their own fields to
// the "state" reply, their own commands, and journals of what happened since the previous
// "state" (sounds played, effects made, ...). Only active while the protocol runs.
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// Thrown by a command handler for a bad request; its text becomes the error reply.
class QaError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class QaHooks {
  public:
    using StateFn = std::function<nlohmann::json()>;
    using CommandFn = std::function<nlohmann::json(const nlohmann::json& request)>;

    QaHooks();
    ~QaHooks();
    QaHooks(const QaHooks&) = delete;
    QaHooks& operator=(const QaHooks&) = delete;

    /// The protocol's hooks while it runs, otherwise null.
    [[nodiscard]] static QaHooks* Instance() { return instance_; }
    /// Appends an entry to a journal when the protocol runs; a no-op otherwise.
    static void Record(std::string_view journal, nlohmann::json entry);

    /// A journal that appears in every state, as an empty list when nothing happened.
    void DeclareJournal(std::string_view journal);
    void AddStateField(std::string name, const void* owner, StateFn fn);
    void AddCommand(std::string name, const void* owner, CommandFn fn);
    void RemoveOwner(const void* owner);

    /// Adds every field and drains every journal into the state object.
    void FillState(nlohmann::json& state);
    /// Null when no such command.
    [[nodiscard]] const CommandFn* FindCommand(std::string_view name) const;

  private:
    struct Field {
        const void* owner;
        StateFn fn;
    };
    struct Command {
        const void* owner;
        CommandFn fn;
    };
    static constexpr std::size_t kMaxJournalEntries = 5000;
    static inline QaHooks* instance_ = nullptr;
    std::map<std::string, Field, std::less<>> fields_;
    std::map<std::string, Command, std::less<>> commands_;
    std::map<std::string, nlohmann::json, std::less<>> journals_;
};

}  // namespace engine
