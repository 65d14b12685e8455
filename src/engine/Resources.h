#pragma once
// The world's templates by name: the effects that components load by name ("Fx_appear",
// "FX_die") and the game's object templates ("Player_3", "Enemy_5", "Item_Bomb"), all
// registered by the app's scene builders. There is one registry per World (see
// World::resources) and it lives exactly as long as that World. A template keeps its
// address for the registry's whole life, also when it is registered again under its name,
// so spawn lists, components and pooled instances that point at it never dangle.
#include <map>
#include <string>
#include <string_view>

#include "engine/Prefab.h"

namespace engine {

class Resources {
  public:
    /// Registers a template under its name, replacing in place the one of that name.
    const Prefab& Register(Prefab prefab);
    /// The kept template of that name, new and empty when there is none yet: for a builder
    /// that fills it in place (its build may then point at the template itself).
    [[nodiscard]] Prefab& Define(std::string_view name);
    /// The template of that name, or null (and a warning in the log) when there is none.
    [[nodiscard]] const Prefab* Load(std::string_view name) const;

  private:
    std::map<std::string, Prefab, std::less<>> templates_;
};

}  // namespace engine
