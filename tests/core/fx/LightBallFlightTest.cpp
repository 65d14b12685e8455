// The EXP light ball: its arc, reaching the EXP bar, vanishing under popups and level-ups,
// and fading where it is when there is no bar.
#include "core/fx/LightBallFlight.h"

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/PopupState.h"
#include "core/UpdateExp.h"
#include "engine/FrameRunner.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"

namespace core {
namespace {

using engine::Vec2;
using engine::test::RunFrames;

constexpr Vec2 kStart{2.f, -3.f};
constexpr Vec2 kAnchor{-1.f, 4.f};
constexpr int kFlightFrames = 30;  // 0.5 s at 60 frames per second

class LightBallFlightTest : public ::testing::Test {
  protected:
    void TearDown() override {
        UpdateExp::Instance = nullptr;
        PopupState::Instance = nullptr;
        GameManager::Instance = nullptr;
    }
    /// Stand-ins published by hand: their own start-up is not under test.
    void WithAnchor() {
        auto& exp = world_.CreateObject("Bar", nullptr, false).AddComponent<UpdateExp>();
        exp.pos = kAnchor;
        UpdateExp::Instance = &exp;
    }
    PopupState& WithPopups() {
        auto& popups = world_.CreateObject("Popups", nullptr, false).AddComponent<PopupState>();
        PopupState::Instance = &popups;
        return popups;
    }
    GameManager& WithRun() {
        auto& run = world_.CreateObject("Run", nullptr, false).AddComponent<GameManager>();
        GameManager::Instance = &run;
        return run;
    }
    void Launch() {
        ball_ = &world_.CreateObject("Ball", nullptr, false);
        ball_->transform().localPosition = kStart;
        sprite_ = &ball_->AddComponent<engine::SpriteRenderer>();
        engine::GameObject& ghost = world_.CreateObject("Ghost", ball_);
        flight_ = &ball_->AddComponent<LightBallFlight>();
        flight_->ghosts.push_back(&ghost);
        ball_->SetActive(true);
        world_.Frame(engine::test::kFrameStep);  // its first step of the flight
    }
    [[nodiscard]] bool Gone() const { return world_.FindIncludingInactive("Ball") == nullptr; }

    engine::World world_;
    engine::GameObject* ball_ = nullptr;
    engine::SpriteRenderer* sprite_ = nullptr;
    LightBallFlight* flight_ = nullptr;
};

TEST_F(LightBallFlightTest, ArcRunsFromStartToTargetBulgingOnTheStartsSide) {
    EXPECT_EQ(LightBallFlight::ArcPoint(kStart, kAnchor, 0.35f, 0.f), kStart);
    const Vec2 end = LightBallFlight::ArcPoint(kStart, kAnchor, 0.35f, 1.f);
    EXPECT_NEAR(end.x, kAnchor.x, 1e-4f);
    EXPECT_NEAR(end.y, kAnchor.y, 1e-4f);
    const float chordMidX = (kStart.x + kAnchor.x) / 2.f;
    // Started right of the anchor: swings out to the right; from the left, to the left.
    EXPECT_GT(LightBallFlight::ArcPoint(kStart, kAnchor, 0.35f, 0.5f).x, chordMidX);
    const Vec2 leftStart{-4.f, -3.f};
    EXPECT_LT(LightBallFlight::ArcPoint(leftStart, kAnchor, 0.35f, 0.5f).x,
              (leftStart.x + kAnchor.x) / 2.f);
    // No bulge asked for: a straight line.
    const Vec2 mid = LightBallFlight::ArcPoint(kStart, kAnchor, 0.f, 0.5f);
    EXPECT_NEAR(mid.x, chordMidX, 1e-4f);
}

TEST_F(LightBallFlightTest, FliesToTheAnchorWithItsGhostsBehindThenGoes) {
    WithAnchor();
    Launch();
    RunFrames(world_, kFlightFrames / 2);
    const Vec2 halfway = ball_->transform().position();
    EXPECT_GT(halfway.y, kStart.y + 1.f);
    EXPECT_LT(halfway.y, kAnchor.y - 1.f);
    const Vec2 ghost = ball_->FindChild("Ghost")->transform().position();
    EXPECT_LT(ghost.y, halfway.y);  // older, so lower on the way up
    EXPECT_GT(ghost.y, kStart.y);

    RunFrames(world_, kFlightFrames / 2 - 2);
    ASSERT_FALSE(Gone());
    EXPECT_NEAR(ball_->transform().position().y, kAnchor.y, 0.2f);
    RunFrames(world_, 2);
    EXPECT_TRUE(Gone());
}

TEST_F(LightBallFlightTest, FollowsTheAnchorWhenItMoves) {
    WithAnchor();
    Launch();
    RunFrames(world_, kFlightFrames / 2);
    const Vec2 moved{3.f, 6.f};  // the camera zoomed out: the bar's world point moves
    UpdateExp::Instance->pos = moved;
    RunFrames(world_, kFlightFrames / 2 - 2);
    ASSERT_FALSE(Gone());
    EXPECT_NEAR(ball_->transform().position().x, moved.x, 0.3f);
    EXPECT_NEAR(ball_->transform().position().y, moved.y, 0.3f);
}

TEST_F(LightBallFlightTest, VanishesAtOnceUnderAPopupOrALevelUp) {
    struct Case {
        const char* label;
        bool popup, levelUp;
    };
    for (const Case c : {Case{"popup", true, false}, Case{"level-up", false, true}}) {
        WithAnchor();
        PopupState& popups = WithPopups();
        GameManager& run = WithRun();
        Launch();
        RunFrames(world_, 3);
        ASSERT_FALSE(Gone()) << c.label;
        popups.isPopupShow = c.popup;
        run.isLevelUp = c.levelUp;
        world_.Frame(engine::test::kFrameStep);
        EXPECT_TRUE(Gone()) << c.label;
    }
}

TEST_F(LightBallFlightTest, WithoutAnExpBarItFadesWhereItIs) {
    Launch();
    RunFrames(world_, 9);  // 0.15 s of the 0.3 s fade
    EXPECT_EQ(ball_->transform().position(), kStart);
    EXPECT_NEAR(sprite_->color.a, 0.5f, 0.06f);
    RunFrames(world_, 10);
    EXPECT_TRUE(Gone());
}

}  // namespace
}  // namespace core
