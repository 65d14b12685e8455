#pragma once
// Templates loaded by name ("Fx_appear", "FX_die"), registered by the app at start-up.
#include <map>
#include <string>
#include <string_view>

#include "engine/Prefab.h"

namespace engine {

class Resources {
  public:
    /// Registers (or replaces) a template under its name. Templates live until the app ends.
    static void Register(Prefab prefab);
    /// The template of that name, or null (and a warning in the log) when there is none.
    [[nodiscard]] static const Prefab* Load(std::string_view name);
    static void Clear();

  private:
    static std::map<std::string, Prefab, std::less<>>& table();
};

}  // namespace engine
