/*
 * Starts tweens through the DO helpers, steps a world in frames of 1/60 second and compares the
 * driven fields with the values they should reach. Nothing is waited for in real time: a test
 * starts its tweens, runs a chosen number of frames and then reads the fields. Shakes and punches
 * end where they began, so they are also sampled after each frame to show that they moved in
 * between. The remaining checks cover repeatable randomness and the end of tweens whose object is
 * destroyed.
 */
#include "platform/packages/Tweening.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform {
namespace {

using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;

constexpr float kFrame = 1.f / 60.f;
constexpr float kTol = 1e-4f;

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTol);
    EXPECT_NEAR(actual.y, expected.y, kTol);
}

class TweeningTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::log::SetQuiet(true); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(kFrame);
    }
    /// Runs `seconds` of frames, calling sample after each.
    template <class Fn>
    void Sample(float seconds, Fn&& sample) {
        // The bound is one frame longer than asked, so that rounding in the summed steps cannot
        // end the run before the tween does.
        for (float t = 0.f; t < seconds + kFrame; t += kFrame) {
            world.Frame(kFrame);
            sample();
        }
    }
    Transform& Make(const char* name, GameObject* parent = nullptr) {
        return world.CreateObject(name, parent).transform();
    }

    // The fixed seed gives the shakes the same path on each run, which keeps the limits on their
    // size repeatable.
    engine::World world{7};
};

TEST_F(TweeningTest, TransformHelpersReachTheirEndValues) {
    Transform& parent = Make("parent");
    // The offset parent makes world and local positions differ: a world target of (12, 3) must end
    // as a local position of (2, 3).
    parent.localPosition = {10.f, 0.f};
    Transform& mover = Make("mover", &parent.gameObject());
    Transform& local = Make("local", &parent.gameObject());
    Transform& sliders = Make("sliders");
    Transform& spinner = Make("spinner");
    int completions = 0;

    // This is the longest tween here: 0.1 seconds of delay and 0.5 of movement make 36 frames,
    // within the 40 that are run. OutBack overshoots its target first, so the end check also
    // covers the way back.
    DOMove(mover, {12.f, 3.f}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete([&] {
        completions++;
    });
    DOLocalMove(local, {1.f, 1.f}, 0.5f);
    // Two tweens share this transform, one for each axis. Each must leave the other's axis alone,
    // or one of the end values would be lost.
    DOMoveX(sliders, 4.f, 0.5f);
    DOMoveY(sliders, -2.f, 0.5f);
    DOScale(spinner, 2.f, 0.5f);
    DORotate(spinner, 90.f, 0.5f);
    Frames(40);

    ExpectNear(mover.position(), {12.f, 3.f});
    ExpectNear(mover.localPosition, {2.f, 3.f});
    ExpectNear(local.localPosition, {1.f, 1.f});
    ExpectNear(sliders.position(), {4.f, -2.f});
    ExpectNear(spinner.localScale, {2.f, 2.f});
    EXPECT_NEAR(spinner.rotation(), 90.f, kTol);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(world.tweens().ActiveCount(), 0u);
}

TEST_F(TweeningTest, ShakesAndPunchEndExactlyWhereTheyBegan) {
    Transform& t = Make("shaken");
    t.localPosition = {1.f, 2.f};
    t.localScale = {1.5f, 1.5f};
    const Vec2 home = t.localPosition;
    DOShakePosition(t, 0.5f, 0.3f);
    DOShakeScale(t, 0.5f, 0.2f, 20, 45.f, false);
    float farthest = 0.f;
    Sample(0.6f, [&] { farthest = std::max(farthest, engine::Distance(t.localPosition, home)); });
    // The comparison is exact on purpose: a small remainder after each shake would add up and let
    // the object drift.
    EXPECT_EQ(t.localPosition, home);
    EXPECT_EQ(t.localScale, (Vec2{1.5f, 1.5f}));
    EXPECT_GT(farthest, 0.1f);
    EXPECT_LE(farthest, 0.3f + kTol);

    Transform& punched = Make("punched");
    DOPunchScale(punched, {0.5f, 0.5f}, 0.5f, 6, 0.5f);
    float biggest = 0.f, smallest = 2.f;
    Sample(0.6f, [&] {
        biggest = std::max(biggest, punched.localScale.x);
        smallest = std::min(smallest, punched.localScale.x);
    });
    // The scale starts at 1 and is pushed by 0.5, so its peak lies near 1.5. The swing back is
    // limited to the punch times the elasticity, 0.5 * 0.5 = 0.25, which puts the floor at 0.75.
    EXPECT_GT(biggest, 1.45f);
    EXPECT_LT(smallest, 0.95f);  // springs back past the start
    EXPECT_GT(smallest, 0.75f);  // by no more than elasticity allows
    EXPECT_EQ(punched.localScale, Vec2::One());
}

TEST_F(TweeningTest, ShakeRepeatsForTheSameSeed) {
    // Each run builds its own world, so the seed is the only thing that can differ. The 18 frames
    // cover the whole 0.3 seconds of the shake.
    auto run = [](std::uint64_t seed) {
        engine::World w(seed);
        Transform& t = w.CreateObject("shaken").transform();
        DOShakePosition(t, 0.3f, 1.f);
        std::vector<Vec2> path;
        for (int i = 0; i < 18; ++i) {
            w.Frame(kFrame);
            path.push_back(t.localPosition);
        }
        return path;
    };
    EXPECT_EQ(run(3), run(3));
    EXPECT_NE(run(3), run(4));
}

TEST_F(TweeningTest, DestroyingTheObjectKillsItsTweens) {
    GameObject& obj = world.CreateObject("doomed");
    auto& image = obj.AddComponent<engine::Image>();
    // The handles are kept so that they can be asked after the object is gone. Only 7 frames run
    // in all, about 0.12 seconds against durations of a second, so none of these tweens can have
    // finished by itself.
    engine::Tween move = DOMove(obj.transform(), {5.f, 5.f}, 1.f);
    engine::Tween fade = DOFade(image, 0.f, 1.f).SetUpdate(true);
    engine::Tween shake = DOShakePosition(obj.transform(), 1.f, 1.f).SetLoops(-1);
    Frames(5);
    EXPECT_TRUE(world.tweens().IsTweening(&obj));
    world.Destroy(obj);
    Frames(2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(shake.IsActive());
    EXPECT_EQ(world.tweens().ActiveCount(), 0u);
}

TEST_F(TweeningTest, SpriteAndUiHelpersTweenTheirFields) {
    GameObject& canvas = world.CreateObject("canvas");
    canvas.AddComponent<engine::Canvas>();
    GameObject& panel = world.CreateObject("panel", &canvas);
    auto& rect = panel.AddComponent<engine::RectTransform>();
    auto& image = panel.AddComponent<engine::Image>();
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    GameObject& label = world.CreateObject("label", &panel);
    auto& text = label.AddComponent<engine::Text>();
    auto& labelRect = label.AddComponent<engine::RectTransform>();
    auto& sprite = world.CreateObject("sprite").AddComponent<engine::SpriteRenderer>();
    image.color = Color::Hex(0x336699);
    const Color red{1.f, 0.f, 0.f, 0.5f};

    DOFade(image, 0.25f, 0.5f);
    image.fillAmount = 0.f;
    DOFillAmount(image, 2.f, 0.5f);  // clamped to a full fill
    DOFade(text, 0.f, 0.5f);
    DOFade(group, 0.5f, 0.5f);
    DOFade(sprite, 0.f, 0.5f);
    // The delay equals the length of the fade above, so the two tweens on this colour run one
    // after the other. The second ends after 1 second, or 60 frames, and the 70 frames run leave a
    // margin.
    DOColor(sprite, red, 0.5f).SetDelay(0.5f);
    DOAnchorPos(rect, {40.f, -20.f}, 0.5f);
    DOSizeDelta(rect, {300.f, 80.f}, 0.5f);
    DOAnchorPosX(labelRect, 7.f, 0.5f);
    DOAnchorPosY(labelRect, 9.f, 0.5f);
    Frames(70);

    EXPECT_FLOAT_EQ(image.color.a, 0.25f);
    EXPECT_FLOAT_EQ(image.color.b, Color::Hex(0x336699).b);  // only the alpha moved
    EXPECT_FLOAT_EQ(image.fillAmount, 1.f);
    EXPECT_FLOAT_EQ(text.color.a, 0.f);
    EXPECT_FLOAT_EQ(group.alpha, 0.5f);
    EXPECT_EQ(sprite.color, red);  // the later colour tween read the faded colour, ends red
    ExpectNear(rect.anchoredPosition, {40.f, -20.f});
    ExpectNear(rect.sizeDelta, {300.f, 80.f});
    ExpectNear(labelRect.anchoredPosition, {7.f, 9.f});

    // 15 frames are 0.25 seconds, half the duration. On a linear ease from 1 to 0.25 that is 1 -
    // 0.75 * 0.5 = 0.625; another ease would give a different midpoint.
    DOFillAmount(image, 0.25f, 0.5f).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(image.fillAmount, 0.625f, 1e-3f);
}

}  // namespace
}  // namespace platform
