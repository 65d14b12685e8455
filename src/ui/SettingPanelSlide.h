#pragma once
// Plays the settings panel's open and close: follows the animator's bool "Open", sliding
// the panel between its hidden and shown anchored positions and fading the dim behind it.
// Tweens run in real time, so the panel works while the game is frozen. While closed the
// root lets the pointer through to what lies below.
#include <functional>

#include "engine/Component.h"
#include "engine/Tween.h"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

namespace ui {

class SettingPanelSlide final : public engine::Component {
  public:
    // Scene settings.
    engine::Animator* animator = nullptr;
    engine::RectTransform* panel = nullptr;
    engine::Image* dim = nullptr;  // its colour's alpha is the open look
    engine::CanvasGroup* blocker = nullptr;
    float shownY = 0.f;   // anchored y when open, reference pixels
    float hiddenY = 0.f;  // anchored y when closed (off screen)
    float seconds = 0.35f;
    /// Runs when a close has finished sliding out.
    std::function<void()> onClosed;

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

    [[nodiscard]] bool shown() const { return shown_; }

  private:
    void Slide(bool open);
    void SnapClosed();

    engine::Tween move_;
    engine::Tween fade_;
    float dimAlpha_ = 0.f;
    bool shown_ = false;
};

}  // namespace ui
