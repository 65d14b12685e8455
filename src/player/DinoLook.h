#pragma once
// Brings the player's dinosaur picture to life: a walk cycle with a body bob while the
// animator's "isMoving" is on, a slow breathing scale while it stands.
#include <array>
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace player {

/// Sits on the dinosaur's sprite object, below the object with the Animator. Works on
/// game time, so it stands still while the game is frozen. It owns the object's local
/// position and scale around the values they had when it started; a position shake
/// (run by tweens, after it each frame) shows over the bob.
class DinoLook final : public engine::Component {
  public:
    static constexpr int kWalkFrames = 4;
    static constexpr float kWalkFramesPerSecond = 8.f;
    static constexpr float kBobHeight = 0.06f;       // share of the picture's height
    static constexpr float kBreathSeconds = 2.4f;    // one breath
    static constexpr float kBreathAmount = 0.025f;   // share of the scale
    static constexpr float kBreathNarrowing = 0.5f;  // width change per height change
    /// The pictures' feet stand this share of their height below the centre (y = 300
    /// of 320); breathing keeps them there.
    static constexpr float kFeetBelowCentre = 0.4375f;

    std::int32_t level = 0;  // scene setting: whose pictures ("dino_<level>...")

    /// Picks up the animator, the sprite and the resting position and scale.
    void Start() override;
    void Update() override;

    [[nodiscard]] bool walking() const { return walking_; }

  private:
    void Walk();
    void Breathe();
    [[nodiscard]] engine::Animator* FindAnimator() const;

    engine::Animator* animator_ = nullptr;
    engine::SpriteRenderer* sprite_ = nullptr;
    std::string standing_;
    std::array<std::string, kWalkFrames> walk_;
    engine::Vec2 restPosition_{};
    engine::Vec2 restScale_{1.f, 1.f};
    float heightUnits_ = 0.f;  // the picture's height in the parent's units
    float clock_ = 0.f;        // game seconds in the current pose
    bool walking_ = false;
};

}  // namespace player
