#pragma once
// A short-lived effect part: over its lifetime it scales, fades, travels and spins, then
// destroys its object. Effect templates put one on the root (the lifetime of the whole
// effect) and one on each moving part.
#include <vector>

#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/Math.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace core {

class TimedEffect final : public engine::Component {
  public:
    // Settings, set before the object is activated. Each property is driven only when
    // it changes over the lifetime, so the effect's owner may scale or tint a root whose
    // TimedEffect only keeps the time.
    float lifetime = 0.5f;  // seconds from creation until the object destroys itself
    bool realTime = false;  // count real seconds: plays on while the game is frozen
    float delay = 0.f;      // seconds hidden at the start, within the lifetime
    float scaleFrom = 1.f;  // factors on the object's own scale at creation
    float scaleTo = 1.f;
    engine::Ease scaleEase = engine::Ease::OutCubic;
    float fadeIn = 0.f;     // seconds from transparent to full once the delay is over
    float fadeOut = 0.f;    // seconds from full to transparent at the end of the lifetime
    engine::Vec2 travel{};  // local offset reached at the end (a rise is travel.y > 0)
    engine::Ease travelEase = engine::Ease::OutQuad;
    float spin = 0.f;  // degrees per second, counter-clockwise

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    /// Seconds counted so far on the chosen clock.
    [[nodiscard]] float elapsed() const { return elapsed_; }
    /// Alpha factor at a time (0..1): hidden in the delay, then fade in, hold, fade out.
    [[nodiscard]] float AlphaAt(float seconds) const;

  private:
    struct Tinted {
        engine::SpriteRenderer* sprite = nullptr;
        engine::Image* image = nullptr;
        float baseAlpha = 1.f;
    };
    void Collect(engine::GameObject& object, bool isOwn);
    void Apply();
    [[nodiscard]] float ActiveProgress() const;
    [[nodiscard]] bool fades() const;

    std::vector<Tinted> tinted_;
    engine::Vec2 baseScale_{1.f, 1.f};
    engine::Vec2 basePosition_{};
    float baseRotation_ = 0.f;
    float elapsed_ = 0.f;
    bool captured_ = false;
};

}  // namespace core
