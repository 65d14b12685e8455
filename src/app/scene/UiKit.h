#pragma once
// Small helpers the scene builders share for placing UI objects.
#include <string>

#include "engine/Math.h"
#include "engine/render/Vector.h"

namespace engine {
class GameObject;
class Image;
class Text;
class World;
}  // namespace engine

namespace app::ui_kit {

// The UI's shared palette and anchors.
inline constexpr engine::Color kInk = engine::vg::kInk;                  // outlines and dark text
inline constexpr engine::Color kBodyInk = engine::Color::Hex(0x5b3b26);  // text on cream
inline constexpr engine::Color kDeclineGrey = engine::Color::Hex(0x9a939e);  // "No thanks"
inline constexpr engine::Vec2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vec2 kTop{0.5f, 0.f};

/// A box whose centre sits at `centre` from the parent's top-left corner (pixels).
engine::GameObject& Box(engine::World& world, engine::GameObject& parent, const std::string& name,
                        engine::Vec2 centre, engine::Vec2 size);
/// A picture that does not take the pointer.
engine::Image& Picture(engine::GameObject& o, std::string picture,
                       engine::Color tint = engine::Color::White());

// The popup cards' pieces: each is a new box whose centre sits `offset` pixels from the
// point `anchor` (0..1 of the parent's size, from its top-left corner).
engine::GameObject& Centred(engine::World& world, engine::GameObject& parent,
                            const std::string& name, engine::Vec2 anchor, engine::Vec2 offset,
                            engine::Vec2 size);
/// A picture keeping its aspect; it does not take the pointer.
engine::Image& Figure(engine::World& world, engine::GameObject& parent, const std::string& name,
                      const std::string& picture, engine::Vec2 anchor, engine::Vec2 offset,
                      engine::Vec2 size);
/// A solid round disc; it does not take the pointer.
engine::Image& Disc(engine::World& world, engine::GameObject& parent, const std::string& name,
                    engine::Vec2 anchor, engine::Vec2 offset, float diameter, engine::Color color);
engine::Text& Label(engine::World& world, engine::GameObject& parent, const std::string& name,
                    const std::string& text, engine::Vec2 anchor, engine::Vec2 offset,
                    engine::Vec2 size, int fontSize, engine::Color color);
/// White with the game's dark outline: for labels on colour (ribbons, buttons, numbers).
engine::Text& BoldLabel(engine::World& world, engine::GameObject& parent, const std::string& name,
                        const std::string& text, engine::Vec2 anchor, engine::Vec2 offset,
                        engine::Vec2 size, int fontSize);

}  // namespace app::ui_kit
