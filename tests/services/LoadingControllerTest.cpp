// The loading scene fills its bar over the loading time on the game clock, then opens the
// menu; the time stretches to 6 s only on a later start that may show an app-open ad.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/device/FrameRate.h"
#include "services/AdsManager.h"
#include "services/LoadingController.h"

namespace services {
namespace {

constexpr float kStep = 1.f / 60;
// The arrow's x at an empty bar and at a full one.
constexpr engine::Vec2 kArrowRange{10.f, 810.f};

// Both conditions must hold for 6 s: a count of at least 2 and an app-open ad allowed. Count 1
// with ads and count 2 without them each stay at 1 s.
TEST(LoadingController, TheLoadingTimeByStartCountAndAppOpenAds) {
    struct Case {
        int countOpenGame;
        bool canShowAOA;
        float seconds;
    };
    for (const Case c : {Case{0, true, 1.f}, Case{1, true, 1.f}, Case{2, false, 1.f},
                         Case{2, true, 6.f}, Case{40, true, 6.f}}) {
        SCOPED_TRACE(c.countOpenGame);
        EXPECT_EQ(LoadingController::LoadingTimeFor(c.countOpenGame, c.canShowAOA), c.seconds);
    }
}

class LoadingControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The menu scene is replaced by a counter, so a test sees how often it was opened without
        // building it.
        world.scenes().Register(LoadingController::kMenuScene,
                                [this](engine::World&) { ++menuLoads; });
        engine::GameObject& services = world.CreateObject("Services");
        services.AddComponent<AdsManager>();
        // Keeps the ad service alive through the scene change, which removes the loading scene's
        // own objects.
        world.DontDestroyOnLoad(services);

        // Stays inactive until the controller has its image, arrow and range, so it never wakes
        // with null references.
        engine::GameObject& canvas = world.CreateObject("Canvas", nullptr, false);
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& bar = world.CreateObject("Fill", &canvas);
        bar.AddComponent<engine::RectTransform>();
        fill = &bar.AddComponent<engine::Image>();
        // Deliberately not zero, so the near-empty bar after the first frame proves that the
        // controller resets it.
        fill->fillAmount = 0.7f;
        engine::GameObject& runner = world.CreateObject("Arrow", &canvas);
        arrow = &runner.AddComponent<engine::RectTransform>();
        controller = &canvas.AddComponent<LoadingController>();
        controller->_imgFillLoading = fill;
        controller->_fillArrow = arrow;
        controller->_fillArrowRange = kArrowRange;
        canvas.SetActive(true);
    }
    void Run(float seconds) {
        // Stopping half a step early keeps rounding in t from adding a frame, which matters for
        // the checks close to the one-second mark.
        for (float t = 0.f; t < seconds - kStep * 0.5f; t += kStep) world.Frame(kStep);
    }

    engine::World world;
    engine::Image* fill = nullptr;
    engine::RectTransform* arrow = nullptr;
    LoadingController* controller = nullptr;
    int menuLoads = 0;
};

TEST_F(LoadingControllerTest, AFirstStartFillsInOneSecondThenOpensTheMenu) {
    world.Frame(kStep);
    EXPECT_EQ(platform::FrameRate::targetFrameRate(), 60);
    EXPECT_EQ(platform::FrameRate::vSyncCount(), 0);
    EXPECT_EQ(controller->loadingTime(), 1.f) << "the stub ad service has no app-open ad";
    EXPECT_LT(fill->fillAmount, 0.05f) << "starts empty";
    EXPECT_NEAR(arrow->anchoredPosition.x, kArrowRange.x, 20.f);

    Run(0.5f);
    EXPECT_GT(fill->fillAmount, 0.3f) << "eased, so past the middle";
    EXPECT_LT(fill->fillAmount, 0.95f);
    EXPECT_GT(arrow->anchoredPosition.x, kArrowRange.x);
    // 1 + 30 + 27 frames make 58, or about 0.967 s. A linear fill would still be below 0.98 here,
    // so this check depends on the easing, and the menu must not be open yet.
    Run(0.45f);
    EXPECT_GT(fill->fillAmount, 0.98f);
    EXPECT_NEAR(arrow->anchoredPosition.x, kArrowRange.y, 5.f);
    EXPECT_EQ(menuLoads, 0);
    // Six more frames pass the one-second mark. From here on fill, arrow and controller dangle, so
    // only menuLoads may be read.
    Run(0.1f);  // the scene's objects are gone after this
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(LoadingControllerTest, AFrozenGameClockHoldsTheMenuBack) {
    world.Frame(kStep);
    world.SetTimeScale(0.f);  // the no-connection panel is up
    // Three times the whole loading time in frames, so a wait on real or unscaled time would open
    // the menu here.
    Run(3.f);
    EXPECT_EQ(menuLoads, 0);
    world.SetTimeScale(1.f);
    // A little over the full second, enough for whatever was left when the clock stopped; the
    // count of 1 also rules out a second load.
    Run(1.1f);
    EXPECT_EQ(menuLoads, 1);
}

}  // namespace
}  // namespace services
