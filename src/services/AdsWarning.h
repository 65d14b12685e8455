#pragma once
// The countdown label of the interstitial loop: it slides in a few seconds before a loop
// interstitial ("Ads start after : 3s" ... "0s") and slides out again.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Signal.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace services {

class AdsWarning final : public engine::Component {
  public:
    static constexpr int kCountFrom = 3;        // seconds shown first
    static constexpr float kTickSeconds = 1.f;  // between two numbers

    // Settings of the screen layout.
    engine::Text* _tmpContent = nullptr;
    engine::Vec2 _posShow{};
    engine::Vec2 _posHide{};
    float _time = 0.3f;                      // seconds a move takes
    engine::RectTransform* _rect = nullptr;  // its own rectangle, fetched when created

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Moves the warning in with a fresh countdown.
    void Show();
    /// Moves the warning out.
    void Hide();

  private:
    engine::Routine Countdown();
    void MoveTo(engine::Vec2 position);

    engine::RoutineHandle countdown_;
    engine::Signal<bool>::Token token_ = 0;
};

}  // namespace services
