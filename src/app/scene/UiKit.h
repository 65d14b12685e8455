#pragma once
// Small helpers the scene builders share for placing UI objects.
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
class Image;
class World;
}  // namespace engine

namespace app::ui_kit {

/// A box whose centre sits at `centre` from the parent's top-left corner (pixels).
engine::GameObject& Box(engine::World& world, engine::GameObject& parent, const std::string& name,
                        engine::Vec2 centre, engine::Vec2 size);
/// A picture that does not take the pointer.
engine::Image& Picture(engine::GameObject& o, std::string picture,
                       engine::Color tint = engine::Color::White());

}  // namespace app::ui_kit
