#pragma once
// A pressable widget: shrinks while held, acts on a click (a release on itself).
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// Its look is the Image (and Text) on its object and children. While pressed the object
/// is scaled to 95 % about its pivot; when not interactable it is drawn in grey and
/// ignores presses. A click is a press (taken while interactable) released on the same
/// button; a press cut short by deactivating the button never clicks. A click runs the
/// named operation (when not empty) through world().operations(), then every onClick
/// action, in that order.
class Button : public Selectable {
  public:
    static constexpr float kPressedScale = 0.95f;

    std::string operation;
    std::vector<std::function<void()>> onClick;

    [[nodiscard]] bool pressed() const { return pressed_; }
    /// Runs the click actions now (nothing when not interactable).
    void Click();

    void OnPointerDown(const PointerData& pointer) override;
    void OnPointerUp(const PointerData& pointer) override;
    void OnPointerClick(const PointerData& pointer) override;
    void OnDisable() override;

  private:
    void Release();

    bool pressed_ = false;
    bool clickArmed_ = false;
    Vec2 restScale_{1.f, 1.f};
};

}  // namespace engine
