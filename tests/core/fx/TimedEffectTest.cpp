// Short-lived effect parts: pose over the lifetime, the clock they follow, what they fade
// and that they remove themselves.
#include "core/fx/TimedEffect.h"

#include <gtest/gtest.h>

#include "engine/FrameRunner.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace core {
namespace {

using engine::test::kFrameStep;
using engine::test::RunFrames;

constexpr float kTol = 1e-3f;

// Rows are filled by position, so the field order is part of the table. Times are in seconds and
// `at` is the moment handed to AlphaAt.
struct AlphaCase {
    const char* label;
    float delay, fadeIn, fadeOut, at, alpha;
};

class TimedEffectTest : public ::testing::Test {
  protected:
    /// An inactive object with a sprite and an effect; activate it when set up.
    TimedEffect& Make(const char* name = "Fx") {
        // Created inactive so that a test can set the effect's fields before activation applies
        // the starting pose. Each call overwrites obj_ and sprite_, so a test with two effects
        // must finish with the first object before making the second.
        obj_ = &world_.CreateObject(name, nullptr, false);
        sprite_ = &obj_->AddComponent<engine::SpriteRenderer>();
        return obj_->AddComponent<TimedEffect>();
    }
    /// Frames whose game time adds up to `seconds`.
    static int FramesFor(float seconds) { return static_cast<int>(seconds / kFrameStep + 0.5f); }
    // Searches inactive objects too, so an effect that only switched its object off does not count
    // as gone. The search is by name, so effects told apart this way need different names.
    [[nodiscard]] bool Gone(const char* name) const {
        return world_.FindIncludingInactive(name) == nullptr;
    }

    engine::World world_;
    // The world owns the object and the sprite. Both pointers dangle once the effect has removed
    // its object.
    engine::GameObject* obj_ = nullptr;
    engine::SpriteRenderer* sprite_ = nullptr;
};

TEST_F(TimedEffectTest, AlphaFollowsDelayFadeInHoldAndFadeOut) {
    // With a lifetime of 1, the expected alpha is the lower of (at - delay) / fadeIn and (1 - at)
    // / fadeOut, kept within 0 to 1. In the overlapping row the fade-in gives 0.6 / 0.8 = 0.75 and
    // the fade-out gives 0.4 / 0.8 = 0.5, so 0.5 wins.
    const AlphaCase cases[] = {
        {"no fades: always full", 0.f, 0.f, 0.f, 0.5f, 1.f},
        {"hidden during the delay", 0.2f, 0.f, 0.f, 0.1f, 0.f},
        {"shown right after the delay", 0.2f, 0.f, 0.f, 0.2f, 1.f},
        {"half way into the fade-in", 0.f, 0.2f, 0.f, 0.1f, 0.5f},
        {"fade-in counts from the delay", 0.2f, 0.2f, 0.f, 0.3f, 0.5f},
        {"held between the fades", 0.f, 0.1f, 0.2f, 0.5f, 1.f},
        {"half way into the fade-out", 0.f, 0.f, 0.4f, 0.8f, 0.5f},
        {"transparent at the end", 0.f, 0.f, 0.4f, 1.f, 0.f},
        {"overlapping fades take the lower", 0.f, 0.8f, 0.8f, 0.6f, 0.5f},
    };
    for (const AlphaCase& c : cases) {
        // The effect belongs to no object here: AlphaAt needs only the timing fields and the
        // moment it is asked about.
        TimedEffect fx;
        fx.lifetime = 1.f;
        fx.delay = c.delay;
        fx.fadeIn = c.fadeIn;
        fx.fadeOut = c.fadeOut;
        EXPECT_NEAR(fx.AlphaAt(c.at), c.alpha, kTol) << c.label;
    }
}

TEST_F(TimedEffectTest, PoseMovesFromStartToEndAndTheObjectGoes) {
    TimedEffect& fx = Make();
    fx.lifetime = 1.f;
    fx.scaleFrom = 0.5f;
    fx.scaleTo = 1.5f;
    // Linear easing makes the expected values plain proportions of the lifetime.
    fx.scaleEase = engine::Ease::Linear;
    fx.travel = {0.f, 2.f};
    fx.travelEase = engine::Ease::Linear;
    fx.spin = 90.f;
    fx.fadeOut = 0.5f;
    // The scale differs per axis and the position is not zero, which shows that the effect
    // multiplies the object's own scale and adds travel to its own position. At the start, 0.5
    // times (2, 1) gives (1, 0.5).
    obj_->transform().localScale = {2.f, 1.f};
    obj_->transform().localPosition = {1.f, 1.f};
    obj_->SetActive(true);
    // The starting pose shows before the first update.
    EXPECT_NEAR(obj_->transform().localScale.x, 1.f, kTol);
    EXPECT_NEAR(obj_->transform().localScale.y, 0.5f, kTol);

    // At 0.75 s the scale factor is 0.5 + 0.75 * 1 = 1.25, the travel 1.5, the spin 67.5 degrees
    // and the alpha (1 - 0.75) / 0.5 = 0.5. The tolerances are tighter than one frame's change,
    // about 0.033 in y and 1.5 degrees, so being a frame off fails.
    RunFrames(world_, FramesFor(0.75f));
    const engine::Transform& t = obj_->transform();
    EXPECT_NEAR(t.localScale.x, 2.f * 1.25f, 0.02f);
    EXPECT_NEAR(t.localPosition.y, 1.f + 1.5f, 0.03f);
    EXPECT_NEAR(t.localPosition.x, 1.f, kTol);
    EXPECT_NEAR(t.localRotation, 67.5f, 1.f);
    EXPECT_NEAR(sprite_->color.a, 0.5f, 0.03f);

    // The total of 1.05 s passes the lifetime by a few frames. Afterwards t, fx and sprite_ refer
    // to a removed object and must not be read.
    RunFrames(world_, FramesFor(0.3f));
    EXPECT_TRUE(Gone("Fx"));
}

TEST_F(TimedEffectTest, GameTimeEffectWaitsWhileFrozenRealTimeOnePlaysOn) {
    TimedEffect& game = Make("Game");
    game.lifetime = 0.3f;
    // Must come before the next Make, which points obj_ at the other object.
    obj_->SetActive(true);
    TimedEffect& real = Make("Real");
    real.lifetime = 0.3f;
    real.realTime = true;
    obj_->SetActive(true);
    world_.SetTimeScale(0.f);
    RunFrames(world_, FramesFor(0.5f));
    EXPECT_FALSE(Gone("Game"));
    // Reading through the reference is valid only because the object was just found to exist.
    EXPECT_FLOAT_EQ(game.elapsed(), 0.f);
    EXPECT_TRUE(Gone("Real"));
}

TEST_F(TimedEffectTest, UnchangingPropertiesAreLeftToTheOwner) {
    // An effect root only keeps time; whoever made it may scale and tint it.
    TimedEffect& fx = Make();
    fx.lifetime = 1.f;
    obj_->SetActive(true);
    // Set after activation, so an effect that rewrote its starting scale or alpha on each update
    // would undo these values within the five frames.
    obj_->transform().localScale = {1.75f, 1.75f};
    sprite_->color.a = 0.4f;
    RunFrames(world_, 5);
    EXPECT_FLOAT_EQ(obj_->transform().localScale.x, 1.75f);
    EXPECT_FLOAT_EQ(sprite_->color.a, 0.4f);
}

TEST_F(TimedEffectTest, FadesPlainChildrenAndImagesButNotChildrenWithTheirOwnTiming) {
    TimedEffect& root = Make();
    root.lifetime = 1.f;
    root.delay = 1.f;  // hidden for its whole life: any part it fades reads 0
    engine::GameObject& plain = world_.CreateObject("Plain", obj_);
    auto& plainSprite = plain.AddComponent<engine::SpriteRenderer>();
    auto& image = plain.AddComponent<engine::Image>();
    engine::GameObject& timed = world_.CreateObject("Timed", obj_);
    auto& timedSprite = timed.AddComponent<engine::SpriteRenderer>();
    timed.AddComponent<TimedEffect>().lifetime = 1.f;
    obj_->SetActive(true);
    RunFrames(world_, 3);
    EXPECT_FLOAT_EQ(sprite_->color.a, 0.f);
    EXPECT_FLOAT_EQ(plainSprite.color.a, 0.f);
    EXPECT_FLOAT_EQ(image.color.a, 0.f);
    // The root's fade would have made this 0. The child's own effect has no fades, so its sprite
    // stays full.
    EXPECT_FLOAT_EQ(timedSprite.color.a, 1.f);
}

TEST_F(TimedEffectTest, FadeKeepsEachPartsOwnAlpha) {
    TimedEffect& fx = Make();
    fx.lifetime = 1.f;
    fx.fadeOut = 1.f;
    sprite_->color.a = 0.6f;
    obj_->SetActive(true);
    RunFrames(world_, FramesFor(0.5f));
    // The fade multiplies the sprite's own alpha: 0.6 * (1 - 0.5) / 1 = 0.3.
    EXPECT_NEAR(sprite_->color.a, 0.3f, 0.02f);
}

}  // namespace
}  // namespace core
