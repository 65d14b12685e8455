#pragma once
// Buttons by keyboard and gamepad: the directions move a focus between the buttons a
// finger could press right now (what a panel covers is out of reach), the main key
// presses the focused button or else the main button on top, back presses the back
// button on top. The focused button wears a highlight while keys or the pad are in use;
// touching the screen hides it (the last input used wins).
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Button;
class GameObject;
class Image;

class FocusNavigator : public Component {
  public:
    static constexpr const char* kHighlightPicturePrefix = "focus_ring_";

    /// Scene settings: the buttons, by object name, that the main key and back press.
    std::set<std::string, std::less<>> mainButtons;
    std::set<std::string, std::less<>> backButtons;
    /// True while the directions steer the player instead (none: they always move focus).
    std::function<bool()> directionsSteer;
    /// Back with no back button on screen; pause pressed. Each returns true when it did
    /// something; an unhandled pause acts as back.
    std::function<bool()> onBackUnhandled;
    std::function<bool()> onPause;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    /// A full-screen ad's close button answers the keys too.
    [[nodiscard]] bool ServesForeground() const override { return true; }

    /// The buttons a finger could press now, in draw order (the top-most last).
    [[nodiscard]] std::vector<Button*> Reachable() const;
    /// The same into `out` (cleared first), which keeps its storage.
    void Reachable(std::vector<Button*>& out) const;
    [[nodiscard]] Button* focused() const;
    [[nodiscard]] bool highlightShown() const;

    /// Of the candidates, the one nearest `from` in a screen direction (y down), if any.
    [[nodiscard]] static std::optional<std::size_t> Nearest(Vec2 from, Vec2 direction,
                                                            const std::vector<Rect>& candidates);

  private:
    [[nodiscard]] Button* TopWithRole(const std::vector<Button*>& buttons,
                                      const std::set<std::string, std::less<>>& names) const;
    void MoveFocus(const std::vector<Button*>& buttons, Vec2 direction);
    void Press(const Button& button);

    Ref<Button> focused_;             // none when unset or its object went
    std::vector<Button*> reachable_;  // kept between frames: a frame allocates nothing
    GameObject* highlight_ = nullptr;
    Image* ring_ = nullptr;
};

}  // namespace engine
