/*
 * Checks the easing curves, then tweens and sequences advanced by hand through a TweenManager, and
 * last tweens that run inside World frames. A tween reaches its value through a getter and a
 * setter, here lambdas over plain floats that the tests read back. Time passes only when a test
 * advances the manager or the world, so expected values can be worked out from the seconds played.
 * The sequence fixture builds on the tween fixture and adds a clock, so that events can be checked
 * against the time they happened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Sequence.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"
#include "engine/World.h"

namespace engine {
namespace {

constexpr float kTol = 1e-4f;

// ---- easing -----------------------------------------------------------------------------

struct EaseCase {
    // Progress t may lie outside 0..1; the last two rows of the table rely on Evaluate clamping
    // it.
    Ease ease;
    float t;
    float expected;
};

TEST(Ease, KnownPointsOfEveryCurve) {
    // The in-out curves are probed once in each half, since the halves use different formulas:
    // InOutQuad gives 2 * 0.25^2 = 0.125 at 0.25 and 1 - 2 * 0.25^2 = 0.875 at 0.75. OutBounce is
    // probed where its first arc lands, at 1 / 2.75, and must touch 1 there.
    const EaseCase cases[] = {
        {Ease::Linear, 0.5f, 0.5f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutSine, 0.5f, 0.70710678f}, {Ease::OutBounce, 1.f / 2.75f, 1.f},
        {Ease::InQuad, -1.f, 0.f},          {Ease::InQuad, 2.f, 1.f},  // clamped
    };
    for (const EaseCase& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, kTol)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Ease, EveryCurveRunsFromZeroToOneAndIsContinuous) {
    constexpr int kSamples = 2000;
    constexpr float kMaxJump = 0.01f;  // per 1/2000 of progress, for the steepest curves
    // Walks the enum by number from 0 up to OutSine, so a curve placed after OutSine would not be
    // sampled here.
    for (int e = 0; e <= static_cast<int>(Ease::OutSine); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_NEAR(Evaluate(ease, 0.f), 0.f, kTol) << e;
        EXPECT_NEAR(Evaluate(ease, 1.f), 1.f, kTol) << e;
        float prev = Evaluate(ease, 0.f);
        for (int i = 1; i <= kSamples; ++i) {
            const float v = Evaluate(ease, static_cast<float>(i) / kSamples);
            // A limit of 0.01 per 1/2000 of progress allows a slope of up to 20; a break between
            // two pieces of a curve would exceed it. ASSERT ends the test at the first jump
            // instead of reporting each sample.
            ASSERT_LT(std::abs(v - prev), kMaxJump) << "ease " << e << " sample " << i;
            prev = v;
        }
    }
}

TEST(Ease, BackAndElasticOvershootBounceStaysInside) {
    // Starting at zero works for the minimum as well: InBack has to dip below its own start value
    // to pass.
    float maxOutBack = 0.f, minInBack = 0.f, maxElastic = 0.f, maxBounce = 0.f;
    for (int i = 0; i <= 100; ++i) {
        const float t = static_cast<float>(i) / 100.f;
        maxOutBack = std::max(maxOutBack, Evaluate(Ease::OutBack, t));
        minInBack = std::min(minInBack, Evaluate(Ease::InBack, t));
        maxElastic = std::max(maxElastic, Evaluate(Ease::OutElastic, t));
        maxBounce = std::max(maxBounce, Evaluate(Ease::OutBounce, t));
    }
    EXPECT_GT(maxOutBack, 1.05f);
    EXPECT_LT(minInBack, -0.05f);
    EXPECT_GT(maxElastic, 1.1f);
    EXPECT_LE(maxBounce, 1.f + kTol);
}

// ---- single tweens, driven through the manager ------------------------------------------

class TweenFixture : public ::testing::Test {
  protected:
    void SetUp() override { log::SetQuiet(true); }

    /// A Linear 0 -> 10 tween of x over one second.
    Tween MakeX(float end = 10.f, float duration = 1.f) {
        // The lambdas hold the fixture itself, so x and completions must be alive whenever the
        // tween runs. Changing the end or the duration keeps the start open: it is read from x,
        // not fixed at 0.
        return tweens.To([this] { return x; }, [this](float v) { x = v; }, end, duration)
            .SetEase(Ease::Linear)
            .OnComplete([this] { completions++; });
    }
    // Passes the same step for both time arguments, so scaled and real time do not differ in these
    // tests.
    void Step(float dt) { tweens.Advance(dt, dt); }

    TweenManager tweens;
    float x = 0.f;
    int completions = 0;
};

TEST_F(TweenFixture, ValueFollowsTimeAndCompletesOnce) {
    Tween t = MakeX();
    Step(0.25f);
    EXPECT_FLOAT_EQ(x, 2.5f);
    EXPECT_TRUE(t.IsPlaying());
    Step(0.25f);
    EXPECT_FLOAT_EQ(x, 5.f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 10.f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
    // Time that passes after the end must neither run the callback again nor bring the tween back.
    Step(1.f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenFixture, VectorAndColourValuesInterpolate) {
    Vec2 p{};
    Color c = Color::Black();
    tweens.To([&] { return p; }, [&](Vec2 v) { p = v; }, Vec2{4.f, -2.f}, 1.f)
        .SetEase(Ease::Linear);
    tweens.To([&] { return c; }, [&](Color v) { c = v; }, Color::White().WithAlpha(0.f), 1.f)
        .SetEase(Ease::InQuad);
    // Halfway, the linear tween is at 0.5 but the InQuad one at 0.25. So red has risen from 0 to
    // 0.25, and alpha has fallen from 1 to 0.75.
    Step(0.5f);
    EXPECT_EQ(p, (Vec2{2.f, -1.f}));
    EXPECT_FLOAT_EQ(c.r, 0.25f);
    EXPECT_FLOAT_EQ(c.a, 0.75f);
}

TEST_F(TweenFixture, StartValueIsReadWhenTheDelayEnds) {
    int sets = 0;
    tweens
        .To([this] { return x; },
            [&](float v) {
                x = v;
                sets++;
            },
            10.f, 1.f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f);
    Step(0.25f);
    EXPECT_EQ(sets, 0);
    x = 6.f;  // the game moved it during the delay
    // This step uses up the delay exactly: the start is read as 6 and written back at progress 0.
    // Half a second later the value is 6 + (10 - 6) * 0.5 = 8. Had the start been read at
    // creation, it would be 5.
    Step(0.25f);
    EXPECT_FLOAT_EQ(x, 6.f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 8.f);
}

// One loop setting and the state expected after some seconds. A count of -1 repeats without end
// and 0 plays once, like 1. The time must be a multiple of 0.25, the step the test takes.
struct LoopCase {
    LoopType type;
    int loops;
    float at;  // seconds played
    float expected;
    bool active;
};

TEST_F(TweenFixture, LoopsRestartOrYoyo) {
    // In a Yoyo the odd loops, counting from 0, run backwards. At 101.25 s loop 101 is a quarter
    // done, so the value is 10 - 2.5 = 7.5. An even loop count therefore ends at the start value
    // and an odd one at the end value.
    const LoopCase cases[] = {
        {LoopType::Restart, 2, 1.25f, 2.5f, true},  {LoopType::Restart, 2, 2.5f, 10.f, false},
        {LoopType::Yoyo, 2, 1.25f, 7.5f, true},     {LoopType::Yoyo, 2, 2.5f, 0.f, false},
        {LoopType::Yoyo, 3, 3.f, 10.f, false},      {LoopType::Yoyo, -1, 101.25f, 7.5f, true},
        {LoopType::Restart, -1, 100.5f, 5.f, true}, {LoopType::Restart, 0, 1.f, 10.f, false},
    };
    for (const LoopCase& c : cases) {
        TweenManager local;
        float v = 0.f;
        Tween t = local.To([&] { return v; }, [&](float n) { v = n; }, 10.f, 1.f)
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type);
        // Small steps cross the loop borders one at a time. Quarters add up exactly in binary, and
        // the tolerance guards against one step too many.
        for (float done = 0.f; done < c.at - kTol; done += 0.25f) local.Advance(0.25f, 0.25f);
        EXPECT_NEAR(v, c.expected, kTol) << "loops " << c.loops << " at " << c.at;
        EXPECT_EQ(t.IsActive(), c.active) << "loops " << c.loops << " at " << c.at;
    }
}

TEST_F(TweenFixture, RelativeAndFrom) {
    x = 2.f;
    // Relative adds the end to the start: 2 + 3 = 5, which is also where the next tween begins.
    MakeX(3.f).SetRelative();
    Step(1.f);
    EXPECT_FLOAT_EQ(x, 5.f);

    // From swaps the ends: x runs from 0 to the 5 it holds now. Of the 1 s step below, half goes
    // to the delay and half to the tween, which gives 2.5.
    MakeX(0.f).From().SetDelay(0.5f);
    Step(0.f);  // snaps to the from value even while waiting out the delay
    EXPECT_FLOAT_EQ(x, 0.f);
    Step(1.f);
    EXPECT_FLOAT_EQ(x, 2.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 5.f);
}

TEST_F(TweenFixture, KillStopsWithOrWithoutCompleting) {
    Tween stopped = MakeX();
    Step(0.5f);
    stopped.Kill();
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 5.f);
    EXPECT_EQ(completions, 0);

    Tween finished = MakeX(20.f);  // never stepped: it still reads its start and ends
    finished.Kill(true);
    EXPECT_FLOAT_EQ(x, 20.f);
    EXPECT_EQ(completions, 1);
    // A second Kill through an old handle must do nothing, or the completion callback would run
    // twice.
    finished.Kill(true);
    Step(1.f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(finished.IsActive());
}

TEST_F(TweenFixture, KillByTargetHitsOnlyThatTarget) {
    int a = 0, b = 0;
    float y = 0.f;
    // The two ints are never read; their addresses merely serve as two different targets.
    MakeX().SetTarget(&a);
    tweens.To([&] { return y; }, [&](float v) { y = v; }, 1.f, 1.f).SetTarget(&b);
    EXPECT_TRUE(tweens.IsTweening(&a));
    EXPECT_EQ(tweens.Kill(&a, true), 1);
    EXPECT_FLOAT_EQ(x, 10.f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tweens.IsTweening(&a));
    EXPECT_TRUE(tweens.IsTweening(&b));
}

TEST_F(TweenFixture, PausedTweenHoldsItsValue) {
    Tween t = MakeX();
    Step(0.25f);
    t.Pause();
    // Time spent paused is not made up for later: 0.25 s before and 0.25 s after the pause give 5,
    // not 10.
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 2.5f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Step(0.25f);
    EXPECT_FLOAT_EQ(x, 5.f);
}

TEST_F(TweenFixture, CallbacksMayMakeAndKillTweens) {
    float y = 0.f;
    Tween other = tweens.To([&] { return y; }, [&](float v) { y = v; }, 1.f, 10.f);
    Tween chained;
    // This OnComplete replaces the counter that MakeX installed. The single completion counted at
    // the end is therefore the one of the chained tween, which MakeX made with its counter intact.
    MakeX(10.f, 0.5f).OnComplete([&] {
        other.Kill();
        chained = MakeX(0.f, 1.f);  // reads its start (10) at once, plays from the next step
    });
    Tween selfKill = tweens.To([] { return 0.f; }, [](float) {}, 1.f, 1.f);
    // The tween is killed from inside its own update. The odd amount of 100 would make a wrongly
    // run completion stand out in the count.
    selfKill.OnUpdate([&] { selfKill.Kill(); }).OnComplete([this] { completions += 100; });
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 10.f);
    EXPECT_FALSE(other.IsActive());
    EXPECT_FALSE(selfKill.IsActive());
    ASSERT_TRUE(chained.IsActive());
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 5.f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 0.f);
    EXPECT_EQ(completions, 1);  // the self-killed one never completes
}

TEST_F(TweenFixture, ManyTweensMadeEveryFrameFromAnUpdate) {
    // Sized once and never grown, because the tweens keep pointers to its elements.
    std::vector<float> values(200, 0.f);
    std::size_t next = 0;
    // Each step adds a tween while the manager is going through its tweens, so its storage has to
    // cope with growing in mid-update. One per 0.01 s makes 200 in about 2 s, which leaves the
    // last ones time to finish within the 3 s played.
    MakeX(10.f, 3.f).OnUpdate([&] {
        if (next == values.size()) return;
        float* v = &values[next++];
        tweens.To([v] { return *v; }, [v](float n) { *v = n; }, 1.f, 0.1f).SetEase(Ease::Linear);
    });
    for (int i = 0; i < 300; ++i) Step(0.01f);
    EXPECT_EQ(next, values.size());
    for (float v : values) EXPECT_FLOAT_EQ(v, 1.f);
}

TEST_F(TweenFixture, BadInputGivesAnInertHandle) {
    Tween t = tweens.To(
        std::function<float()>{}, [](float) {}, 1.f, 1.f);
    EXPECT_TRUE(t.empty());
    // The setters and Kill must accept an empty handle, so that a chained call needs no check
    // after a refused To.
    t.SetEase(Ease::OutBack).SetDelay(1.f).Kill(true);
    EXPECT_FALSE(t.IsActive());
    MakeX(10.f, -3.f);  // a negative duration finishes at once
    Step(0.f);
    EXPECT_FLOAT_EQ(x, 10.f);
}

// ---- sequences --------------------------------------------------------------------------

class SequenceFixture : public TweenFixture {
  protected:
    // Keeps a reference to v, so v must live as long as the tween. To go into a sequence the tween
    // must be appended before the manager steps it; see RefusesTweensThatCannotJoin.
    Tween Value(float& v, float end, float duration) {
        return tweens.To([&v] { return v; }, [&v](float n) { v = n; }, end, duration)
            .SetEase(Ease::Linear);
    }
    /// Steps in quarters of a second up to `seconds` after the first step.
    void RunTo(float seconds) {
        // The target is an absolute time on the clock, not a further amount. The clock moves
        // before the step, so a callback reads the time at which its step ends.
        while (clock + kTol < seconds) {
            clock += 0.25f;
            Step(0.25f);
        }
    }
    // Counts only what RunTo has played; a direct Step does not move it.
    float clock = 0.f;
    float y = 0.f, z = 0.f;
    std::vector<std::string> events;
};

TEST_F(SequenceFixture, AppendJoinInsertIntervalAndCallbacksKeepTheirTimes) {
    Sequence s = tweens.CreateSequence();
    // Resulting timeline: x from 0 to 1 s, y beside it from 0 to 0.5, a pause up to 1.5, the
    // callback there, then x again up to 2.5. Insert puts z at 0.25 to 0.75 without moving the
    // point where the next Append goes.
    s.Append(Value(x, 1.f, 1.f))
        .Join(Value(y, 1.f, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback([&] { events.push_back("mid@" + std::to_string(clock)); })
        .Insert(0.25f, Value(z, 1.f, 0.5f))
        .Append(Value(x, 3.f, 1.f));
    s.OnComplete([&] { events.push_back("done@" + std::to_string(clock)); });
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);

    RunTo(0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 1.f);
    EXPECT_FLOAT_EQ(z, 0.5f);
    RunTo(1.25f);
    EXPECT_FLOAT_EQ(x, 1.f);
    EXPECT_TRUE(events.empty());
    RunTo(2.f);
    EXPECT_FLOAT_EQ(x, 2.f);  // the last tween read its start (1) at 1.5 s
    RunTo(3.f);
    EXPECT_FLOAT_EQ(x, 3.f);
    EXPECT_EQ(events, (std::vector<std::string>{"mid@" + std::to_string(1.5f),
                                                "done@" + std::to_string(2.5f)}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceFixture, RestartLoopsRewindAndRepeatCallbacks) {
    Sequence s = tweens.CreateSequence();
    s.AppendCallback([&] { events.push_back("start"); })
        .Append(Value(x, 1.f, 1.f))
        .Append(Value(y, 1.f, 1.f));
    s.SetLoops(2);
    // One loop lasts 2 s. At 2.5 s y must be back at 0 although the second loop has not reached
    // its tween yet: the restart rewinds the children too.
    RunTo(2.5f);  // second loop, halfway through the first tween
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 0.f);
    EXPECT_EQ(events.size(), 2u);
    RunTo(4.f);
    EXPECT_FLOAT_EQ(y, 1.f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceFixture, YoyoPlaysBackThroughTheChildren) {
    Sequence s = tweens.CreateSequence();
    s.Append(Value(x, 1.f, 1.f)).Append(Value(x, 3.f, 1.f));  // one value, two legs
    s.SetLoops(2, LoopType::Yoyo);
    // At 2.5 s the timeline has turned and stands at 1.5 s, in the middle of the second leg: 1 + 2
    // * 0.5 = 2. At 3.25 s it stands at 0.75 s, inside the first leg.
    RunTo(2.5f);
    EXPECT_FLOAT_EQ(x, 2.f);
    RunTo(3.25f);  // back in the first leg: the second one must not overwrite it
    EXPECT_FLOAT_EQ(x, 0.75f);
    RunTo(4.f);
    EXPECT_FLOAT_EQ(x, 0.f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceFixture, KilledChildIsSkippedAndCompletingJumpsToTheEnd) {
    Tween childX = Value(x, 1.f, 1.f);
    Tween childY = Value(y, 1.f, 1.f);
    Sequence s = tweens.CreateSequence();
    s.Append(childX).Join(childY).AppendCallback([&] { events.push_back("cb"); });
    s.OnComplete([&] { events.push_back("done"); });
    RunTo(0.5f);
    childY.Kill();
    RunTo(0.75f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    EXPECT_TRUE(s.IsActive());
    // Completing plays the rest at once: x goes to its end and the pending callback runs before
    // the sequence's own completion. The killed child keeps the 0.5 it had.
    s.Kill(true);
    EXPECT_FLOAT_EQ(x, 1.f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"cb", "done"}));
    EXPECT_FALSE(childX.IsActive());  // children end with their sequence
}

TEST_F(SequenceFixture, RefusesTweensThatCannotJoin) {
    Tween playing = Value(x, 1.f, 1.f);
    // Even a step of no length starts the tween, and a started tween can no longer be appended.
    Step(0.f);
    Sequence s = tweens.CreateSequence();
    Sequence inner = tweens.CreateSequence();
    inner.Append(Value(y, 1.f, 1.f));
    // Of the four only inner is taken, so the duration is 1 s; with the playing tween it would be
    // 2 s. Afterwards s holds inner, which is why appending s to inner must fail.
    s.Append(playing).Append(s).Append(Tween{}).Append(inner);
    inner.Append(s);  // would contain itself
    EXPECT_FLOAT_EQ(s.Duration(), 1.f);
    EXPECT_FLOAT_EQ(inner.Duration(), 1.f);
    RunTo(1.f);
    EXPECT_FLOAT_EQ(x, 1.f);  // still played on its own
    EXPECT_FLOAT_EQ(y, 1.f);
}

TEST_F(SequenceFixture, CallbackMayCompleteItsOwnSequence) {
    Sequence s = tweens.CreateSequence();
    s.Append(Value(x, 1.f, 1.f))
        .AppendCallback([&] {
            events.push_back("kill");
            // Completes the sequence while it is still being played. What lies behind the callback
            // must run exactly once, inside this call, and the interrupted step must not play it
            // again.
            s.Kill(true);
        })
        .Append(Value(y, 1.f, 1.f))
        .AppendCallback([&] { events.push_back("last"); });
    s.OnComplete([&] { events.push_back("done"); });
    RunTo(1.f);
    EXPECT_FLOAT_EQ(y, 1.f);
    EXPECT_EQ(events, (std::vector<std::string>{"kill", "last", "done"}));
    RunTo(3.f);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(SequenceFixture, NestedSequenceWithItsOwnLoopsAndAnEasedTimeline) {
    Sequence inner = tweens.CreateSequence();
    inner.Append(Value(x, 1.f, 0.5f)).AppendCallback([&] { events.push_back("inner"); });
    // Two loops of 0.5 s make inner count as 1 s in the outer timeline, forward and back again.
    inner.SetLoops(2, LoopType::Yoyo);
    Sequence outer = tweens.CreateSequence();
    outer.Append(inner).Append(Value(y, 1.f, 1.f));
    outer.SetEase(Ease::InQuad);
    EXPECT_FLOAT_EQ(outer.Duration(), 2.f);
    // After this step inner stands at its turning point: x is at its peak and the callback there
    // has run. On the way back the same callback is passed again but stays silent.
    RunTo(1.f);  // eased: the outer timeline is at 0.25 * 2 s = 0.5 s
    EXPECT_FLOAT_EQ(x, 1.f);
    EXPECT_FLOAT_EQ(y, 0.f);
    RunTo(2.f);
    EXPECT_FLOAT_EQ(x, 0.f);
    EXPECT_FLOAT_EQ(y, 1.f);
    EXPECT_EQ(events.size(), 1u);  // callbacks fire playing forward only
}

// ---- in a World -------------------------------------------------------------------------

class WorldTweenFixture : public ::testing::Test {
  protected:
    void SetUp() override { log::SetQuiet(true); }
    Tween Value(float& v, float duration) {
        return world.tweens()
            .To([&v] { return v; }, [&v](float n) { v = n; }, 1.f, duration)
            .SetEase(Ease::Linear);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(kFrame);
    }
    static constexpr float kFrame = 1.f / 60.f;
    World world;
};

TEST_F(WorldTweenFixture, RealTimeTweensRunAtTimeScaleZero) {
    float game = 0.f, real = 0.f;
    Value(game, 0.5f);
    Value(real, 0.5f).SetUpdate(true);
    world.SetTimeScale(0.f);
    // 31 frames are a little more than 0.5 s; the spare one covers rounding in the sum of the
    // frame times.
    Frames(31);
    EXPECT_FLOAT_EQ(real, 1.f);
    EXPECT_FLOAT_EQ(game, 0.f);
    world.SetTimeScale(1.f);
    // The game tween kept its full length while time stood still, so 15 frames, or 0.25 s, bring
    // it to the middle.
    Frames(15);
    EXPECT_NEAR(game, 0.5f, 1e-3f);
}

TEST_F(WorldTweenFixture, TweenMadeDuringAFrameEndsWhenItsTimeIsUp) {
    float v = 0.f;
    bool done = false;
    // Lets some time go by first, so that a tween measured from the world's start instead of its
    // own would end too early.
    Frames(3);
    const double madeAt = world.time();
    Value(v, 0.25f).OnComplete([&] { done = true; });
    while (!done && world.frameCount() < 100) world.Frame(kFrame);
    // The end may come up to a frame late, as it can only fall on a frame, but not early: the
    // second check allows just rounding.
    EXPECT_NEAR(world.time() - madeAt, 0.25, kFrame);
    EXPECT_GE(world.time() - madeAt, 0.25 - 1e-4);
}

TEST_F(WorldTweenFixture, DestroyingTheTargetKillsItsTweens) {
    GameObject& obj = world.CreateObject("mover");
    float free = 0.f;
    int writes = 0;
    // The setters write through this pointer, which must not be used once the object is gone.
    // Counting the writes shows whether a tween still does so.
    Transform* t = &obj.transform();
    Tween own = world.tweens()
                    .To([t] { return t->localPosition.x; },
                        [t, &writes](float v) {
                            t->localPosition.x = v;
                            writes++;
                        },
                        5.f, 1.f)
                    .SetTarget(&obj);
    Tween ownInSequence = world.tweens()
                              .To([t] { return t->localScale.x; },
                                  [t, &writes](float v) {
                                      t->localScale.x = v;
                                      writes++;
                                  },
                                  2.f, 1.f)
                              .SetTarget(&obj);
    Sequence s = world.tweens().CreateSequence();
    // The tween on free has no target, so the object's end must take out its neighbour without
    // stopping the sequence.
    s.Append(ownInSequence).Join(Value(free, 1.f));
    Frames(10);
    world.Destroy(obj);
    world.Frame(kFrame);
    // Read after the frame that follows Destroy; from here on not one more write is accepted.
    const int writesAtDestroy = writes;
    Frames(60);
    EXPECT_FALSE(own.IsActive());
    EXPECT_FALSE(ownInSequence.IsActive());
    EXPECT_EQ(writes, writesAtDestroy);
    EXPECT_FLOAT_EQ(free, 1.f);  // the rest of the sequence played on
}

}  // namespace
}  // namespace engine
