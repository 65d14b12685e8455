/*
 * Poses the dinosaur's picture from a clock that restarts whenever the animator's moving flag
 * flips. Start records the resting position and scale and the drawn height; Update then runs Walk
 * or Breathe, and both compute the pose afresh from those resting values, so offsets don't pile up
 * over frames.
 */
#include "player/DinoLook.h"

#include <cmath>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "player/PlayerController.h"

namespace player {

namespace {
constexpr float kTwoPi = 2.f * engine::kPi;
constexpr float kBobsPerCycle = 2.f;  // one per step, two steps per walk cycle
}  // namespace

void DinoLook::Start() {
    animator_ = FindAnimator();
    sprite_ = gameObject().GetComponent<engine::SpriteRenderer>();
    standing_ = "dino_" + std::to_string(level);
    for (int i = 0; i < kWalkFrames; ++i)
        walk_[static_cast<std::size_t>(i)] = standing_ + "_walk" + std::to_string(i);
    if (sprite_) sprite_->picture = standing_;
    restPosition_ = transform().localPosition;
    restScale_ = transform().localScale;
    // Bob and feet are shares of the drawn height, moved in the parent's units.
    const float height = sprite_ ? std::abs(sprite_->worldSize().y) : 0.f;
    // Dividing world scale by local scale leaves the parent's: 3 over 1.5 gives 2, so a picture 4
    // world units tall counts as 2. A zero scale gives height 0, which turns bob and lift off.
    const float parentScale =
        restScale_.y != 0.f ? std::abs(transform().lossyScale().y / restScale_.y) : 0.f;
    heightUnits_ = parentScale > 0.f ? height / parentScale : 0.f;
}

void DinoLook::Update() {
    const bool moving = animator_ && animator_->GetBool(PlayerController::kMovingParameter);
    if (moving != walking_) {
        walking_ = moving;
        clock_ = 0.f;
    }
    clock_ += world().deltaTime();
    if (walking_)
        Walk();
    else
        Breathe();
}

void DinoLook::Walk() {
    const float cycleSeconds = static_cast<float>(kWalkFrames) / kWalkFramesPerSecond;
    const auto frame = static_cast<int>(clock_ * kWalkFramesPerSecond) % kWalkFrames;
    if (sprite_) sprite_->picture = walk_[static_cast<std::size_t>(frame)];
    // A cycle lasts 4 / 8 = 0.5 s; the absolute value turns one sine wave into two upward hops,
    // peaking at 0.125 s and 0.375 s.
    const float bob = std::abs(std::sin(engine::kPi * kBobsPerCycle * clock_ / cycleSeconds));
    transform().localPosition = restPosition_ + engine::Vec2{0.f, kBobHeight * heightUnits_ * bob};
    // Clears the stretch a breath may have left when walking began.
    transform().localScale = restScale_;
}

void DinoLook::Breathe() {
    if (sprite_) sprite_->picture = standing_;
    // Chest up, a touch narrower: it reads as breathing rather than pulsing.
    const float breath = kBreathAmount * std::sin(kTwoPi * clock_ / kBreathSeconds);
    // Scaling about the centre pushes the feet down by this much, so raising the picture equally
    // keeps them still.
    const float lift = breath * kFeetBelowCentre * heightUnits_;
    transform().localPosition = restPosition_ + engine::Vec2{0.f, lift};
    transform().localScale = {restScale_.x * (1.f - breath * kBreathNarrowing),
                              restScale_.y * (1.f + breath)};
}

engine::Animator* DinoLook::FindAnimator() const {
    // Starts at its own object and climbs, so the nearest Animator wins.
    for (const engine::GameObject* o = &gameObject(); o; o = o->transform().parent())
        if (auto* animator = o->GetComponent<engine::Animator>()) return animator;
    return nullptr;
}

}  // namespace player
