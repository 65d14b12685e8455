#include "app/scene/UiKit.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace app::ui_kit {

engine::GameObject& Box(engine::World& world, engine::GameObject& parent, const std::string& name,
                        engine::Vec2 centre, engine::Vec2 size) {
    engine::GameObject& o = world.CreateObject(name, &parent);
    auto& rt = o.AddComponent<engine::RectTransform>();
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
    image.raycastTarget = false;
    return image;
}

}  // namespace app::ui_kit
