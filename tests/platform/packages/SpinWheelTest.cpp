// The prize wheel: the draw follows the chances, the wheel stops on the drawn piece, and
// one spin runs at a time.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "platform/packages/SpinWheel.h"

namespace platform {
namespace {

constexpr float kStep = 1.f / 60.f;

class SpinWheelTest : public ::testing::Test {
  public:
    void SetUp() override {
        world.random().Seed(7);
        wheel = &world.CreateObject("Wheel").AddComponent<SpinWheel>();
        wheel->spinSeconds = 1.f;
        // The chances add up to 10, so the expected shares are 0.6, 0.3, 0.1 and 0. The last piece
        // has no chance at all and stands for a piece that is shown but not drawn.
        wheel->pieces = {
            {"a", "A", 1, 6.f}, {"b", "B", 2, 3.f}, {"c", "C", 3, 1.f}, {"d", "D", 4, 0.f}};
    }
    /// Spins and runs frames until the wheel stops; the piece it reported.
    std::optional<WheelPiece> SpinToEnd() {
        std::optional<WheelPiece> got;
        if (!wheel->Spin([&got](const WheelPiece& p) { got = p; })) return got;
        // One second of spinning takes about 60 frames. The cap of 200 makes a wheel that keeps
        // turning fail the checks that follow instead of hanging the test.
        for (int i = 0; i < 200 && wheel->spinning(); ++i) world.Frame(kStep);
        return got;
    }

    engine::World world;
    SpinWheel* wheel = nullptr;
};

TEST_F(SpinWheelTest, TheDrawFollowsTheChances) {
    constexpr int kDraws = 4000;
    std::vector<int> counts(wheel->pieces.size(), 0);
    for (int i = 0; i < kDraws; ++i) {
        const auto piece = wheel->PieceForDraw(world.random().Value01());
        ASSERT_TRUE(piece);
        ++counts[*piece];
    }
    const double expected[] = {0.6, 0.3, 0.1, 0.0};
    // With 4000 draws the standard error of the 0.6 share is about 0.008, so 0.03 leaves room for
    // chance but not for a wrong weighting.
    for (std::size_t i = 0; i < counts.size(); ++i)
        EXPECT_NEAR(counts[i] / static_cast<double>(kDraws), expected[i], 0.03) << i;
    EXPECT_EQ(wheel->PieceForDraw(1.f), 2u);  // the top of the range: the last drawable piece
}

TEST_F(SpinWheelTest, StopsWithTheDrawnPieceUnderThePointer) {
    for (int spin = 0; spin < 12; ++spin) {
        SCOPED_TRACE(spin);
        const std::optional<WheelPiece> got = SpinToEnd();
        ASSERT_TRUE(got);
        ASSERT_TRUE(wheel->chosen());
        EXPECT_EQ(got->label, wheel->pieces[*wheel->chosen()].label);
        // The label check ties the callback to the chosen index; this one ties that index to the
        // angle at which the wheel came to rest.
        EXPECT_EQ(wheel->PieceAt(wheel->angle()), *wheel->chosen());
        EXPECT_FALSE(wheel->spinning());
    }
}

TEST_F(SpinWheelTest, SpinsOnceAtATimeAndEasesOut) {
    int ends = 0;
    ASSERT_TRUE(wheel->Spin([&ends](const WheelPiece&) { ++ends; }));
    // Adding 100 marks the refused callback: if it ever ran, the final count would be 101 and not
    // 1.
    EXPECT_FALSE(wheel->Spin([&ends](const WheelPiece&) { ends += 100; }));
    std::vector<float> steps;
    float last = wheel->angle();
    // 80 frames last 1.33 seconds, so the one-second spin is over and the last step is that of a
    // wheel at rest.
    for (int i = 0; i < 80; ++i) {
        world.Frame(kStep);
        float moved = wheel->angle() - last;
        // The angle wraps at a full turn: going from 350 to 10 reads as -340, and adding 360 gives
        // the real step of 20.
        if (moved < 0.f) moved += 360.f;
        steps.push_back(moved);
        last = wheel->angle();
    }
    EXPECT_EQ(ends, 1);
    EXPECT_GT(steps.front(), steps[50]);  // fast at first, slow near the stop
    EXPECT_EQ(steps.back(), 0.f);
}

TEST_F(SpinWheelTest, AWheelWithNothingToDrawDoesNotSpin) {
    for (auto pieces : {std::vector<WheelPiece>{}, std::vector<WheelPiece>{{"x", "X", 1, 0.f}}}) {
        wheel->pieces = pieces;
        EXPECT_FALSE(wheel->Spin([](const WheelPiece&) {}));
        EXPECT_FALSE(wheel->spinning());
    }
}

}  // namespace
}  // namespace platform
