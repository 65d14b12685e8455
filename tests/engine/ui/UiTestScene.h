#pragma once
// Builds small UI trees for the UI tests.
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {

class UiTestScene {
  public:
    explicit UiTestScene(World& world) : world_(world) {}

    GameObject& MakeCanvas(const std::string& name = "Canvas", int sortOrder = 0) {
        GameObject& o = world_.CreateObject(name);
        o.AddComponent<Canvas>().sortOrder = sortOrder;
        return o;
    }
    /// A box at a top-left position and size inside the parent.
    GameObject& MakeBox(GameObject& parent, const std::string& name, Rect box) {
        GameObject& o = world_.CreateObject(name, &parent);
        o.AddComponent<RectTransform>().Place({0, 0}, {box.x + box.w * 0.5f, box.y + box.h * 0.5f},
                                              {box.w, box.h});
        o.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
        return o;
    }
    GameObject& MakePanel(GameObject& parent, const std::string& name, Rect box) {
        GameObject& o = MakeBox(parent, name, box);
        o.AddComponent<Image>();
        return o;
    }
    /// A button whose clicks are counted in `clicks`.
    Button& MakeButton(GameObject& parent, const std::string& name, Rect box, int& clicks) {
        GameObject& o = MakePanel(parent, name, box);
        auto& b = o.AddComponent<Button>();
        b.onClick.push_back([&clicks] { ++clicks; });
        return b;
    }

  private:
    World& world_;
};

}  // namespace engine::testing
