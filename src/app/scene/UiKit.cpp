/*
 * Creates positioned UI objects and gives them an image or text, so that scene builders need only
 * state a place and a size. Box measures from the parent's top left corner, while Centred measures
 * from a chosen point of the parent; Figure, Disc and Label are built on Centred. Each helper
 * returns the object or component it made, for the caller to adjust further.
 */
#include "app/scene/UiKit.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app::ui_kit {

engine::GameObject& Box(engine::World& world, engine::GameObject& parent, const std::string& name,
                        engine::Vec2 centre, engine::Vec2 size) {
    engine::GameObject& o = world.CreateObject(name, &parent);
    auto& rt = o.AddComponent<engine::RectTransform>();
    // Both anchors on the same corner keep the box independent of the parent's size, so sizeDelta
    // is its actual size.
    rt.anchorMin = rt.anchorMax = {0.f, 0.f};
    rt.pivot = {0.5f, 0.5f};
    rt.anchoredPosition = centre;
    rt.sizeDelta = size;
    return o;
}

engine::Image& Picture(engine::GameObject& o, std::string picture, engine::Color tint) {
    auto& image = o.AddComponent<engine::Image>();
    image.picture = std::move(picture);
    image.color = tint;
    // Off by default so that decoration cannot take a tap meant for something else; a caller that
    // builds a button turns it back on.
    image.raycastTarget = false;
    return image;
}

engine::GameObject& Centred(engine::World& world, engine::GameObject& parent,
                            const std::string& name, engine::Vec2 anchor, engine::Vec2 offset,
                            engine::Vec2 size) {
    engine::GameObject& o = world.CreateObject(name, &parent);
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.Place(anchor, offset, size);
    // With the pivot in the middle, the offset places the box's centre rather than a corner.
    rect.pivot = {0.5f, 0.5f};
    return o;
}

engine::Image& Figure(engine::World& world, engine::GameObject& parent, const std::string& name,
                      const std::string& picture, engine::Vec2 anchor, engine::Vec2 offset,
                      engine::Vec2 size) {
    engine::Image& image = Picture(Centred(world, parent, name, anchor, offset, size), picture);
    image.preserveAspect = true;
    return image;
}

engine::Image& Disc(engine::World& world, engine::GameObject& parent, const std::string& name,
                    engine::Vec2 anchor, engine::Vec2 offset, float diameter, engine::Color color) {
    auto& image = Centred(world, parent, name, anchor, offset, {diameter, diameter})
                      .AddComponent<engine::Image>();
    image.color = color;
    // A radius of half the side rounds the square into a full circle.
    image.cornerRadius = diameter * 0.5f;
    image.raycastTarget = false;
    return image;
}

engine::Text& Label(engine::World& world, engine::GameObject& parent, const std::string& name,
                    const std::string& text, engine::Vec2 anchor, engine::Vec2 offset,
                    engine::Vec2 size, int fontSize, engine::Color color) {
    auto& label = Centred(world, parent, name, anchor, offset, size).AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

engine::Text& BoldLabel(engine::World& world, engine::GameObject& parent, const std::string& name,
                        const std::string& text, engine::Vec2 anchor, engine::Vec2 offset,
                        engine::Vec2 size, int fontSize) {
    constexpr int kMinOutline = 3, kFontPerOutlinePixel = 12;
    auto& label =
        Label(world, parent, name, text, anchor, offset, size, fontSize, engine::Color::White());
    label.outlineColor = engine::vg::kInk;
    // This is integer division: size 96 gives 8 and 40 gives 3, and below 36 the minimum keeps
    // small text outlined.
    label.outlineWidth = std::max(kMinOutline, fontSize / kFontPerOutlinePixel);
    return label;
}

}  // namespace app::ui_kit
