#pragma once
// The combo counter: quick successive meals chain up, and from the third one on the HUD
// shows "X" and the chain's length over a flame, with a ring that empties over the time
// left for the next meal.
#include <array>
#include <limits>

#include "engine/Component.h"
#include "engine/Signal.h"
#include "engine/Tween.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace player {

class Combo final : public engine::Component {
  public:
    static constexpr float kFadeSeconds = 0.75f;
    static constexpr float kFlamePunch = 1.2f;  // scale at the peak of the pop
    static constexpr float kTextPunch = 1.6f;
    static constexpr float kPopUpSeconds = 0.3f;
    static constexpr float kPopDownSeconds = 0.2f;

    // Scene settings. Tuning (required; the data file's "combo"):
    float windowSeconds = 0.f;  // game time from one meal to the next that keeps a chain
    float showFromMeal = 0.f;   // the chain shows from this meal on
    engine::Text* comboTxt = nullptr;
    engine::RectTransform* comboRect = nullptr;  // the label's box
    engine::Image* BG = nullptr;
    engine::Image* Flame = nullptr;
    engine::RectTransform* FlameRect = nullptr;
    engine::Image* comboTimeRing = nullptr;  // radial fill
    /// Seconds left in the combo window; no chain runs at construction.
    float time = std::numeric_limits<float>::infinity();
    float combo = 0.f;  // meals in the current chain
    float defaultFillAmount = 1.f;

    /// Hides the display at once and starts listening for meals.
    void OnEnable() override;
    void OnDisable() override;
    /// Counts down the window and empties the ring; ends the chain when it runs out.
    void FixedUpdate() override;

    /// One more meal in the chain.
    void ChainCombo();

  private:
    /// Fades BG, flame, text and ring to `alpha` over `seconds`, replacing running fades.
    void FadeAll(float alpha, float seconds);
    /// Scales `rect` up to `peak` and back to 1, replacing its running pop.
    void Pop(engine::RectTransform& rect, float peak, engine::Tween& running) const;

    engine::Subscription onCombo_;
    std::array<engine::Tween, 4> fades_;
    engine::Tween flamePop_;
    engine::Tween textPop_;
};

}  // namespace player
