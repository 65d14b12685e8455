#pragma once
// Registry of named public operations ("PopupManager.Resume"). Scene bindings (a
// button's click, a control's event) and the control protocol call operations by name.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Operations {
  public:
    using Fn = std::function<void()>;
    /// The newest registration of a name wins; owner identifies it for removal.
    void Register(std::string name, const void* owner, Fn fn);
    void UnregisterOwner(const void* owner);
    /// Calls the operation; false (and a warning in the log) when no such operation.
    bool Invoke(std::string_view name);
    [[nodiscard]] bool Has(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> Names() const;

  private:
    struct Entry {
        const void* owner;
        Fn fn;
    };
    std::map<std::string, std::vector<Entry>, std::less<>> ops_;
};

}  // namespace engine
