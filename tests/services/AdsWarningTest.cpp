// The loop's warning slides in with "Ads start after : 3s", counts down one second a step
// and slides out 4 s after it came in; a false signal sends it out at once.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/AdsManager.h"
#include "services/AdsWarning.h"

namespace services {
namespace {

// One 60 Hz frame, so one second of Run is 60 frames.
constexpr float kFrame = 1.f / 60.f;
constexpr engine::Vec2 kShown{0.f, 100.f};
constexpr engine::Vec2 kHidden{0.f, -200.f};

class AdsWarningTest : public ::testing::Test {
  protected:
    // The object is created inactive and switched on last, so the label, positions and slide time
    // are all set before AdsWarning first becomes active. It starts at the hidden position, which
    // makes a later move to kShown proof of the slide.
    AdsWarningTest() {
        engine::GameObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& o = world.CreateObject("Warning", &canvas, false);
        rect = &o.AddComponent<engine::RectTransform>();
        rect->anchoredPosition = kHidden;
        label = &o.AddComponent<engine::Text>();
        warning = &o.AddComponent<AdsWarning>();
        warning->_tmpContent = label;
        warning->_posShow = kShown;
        warning->_posHide = kHidden;
        warning->_time = 0.25f;
        o.SetActive(true);
    }
    void Run(float seconds) {
        // The half frame taken off absorbs rounding in the summed t; without it Run(1.f) could
        // play a 61st frame.
        for (float t = 0.f; t < seconds - kFrame / 2; t += kFrame) world.Frame(kFrame);
    }

    engine::World world;
    engine::RectTransform* rect = nullptr;
    engine::Text* label = nullptr;
    AdsWarning* warning = nullptr;
};

TEST_F(AdsWarningTest, CountsDownFromThreeAndLeaves) {
    AdsManager::OnPrepareShowLoopIntersAds.Raise(true);
    EXPECT_EQ(label->text, "Ads start after : 3s");
    // Twice the 0.25 s slide, so the move has ended and the exact comparison holds. It also puts
    // the later checks at 1.5, 2.5 and 3.5 s, midway between two countdown steps.
    Run(0.5f);
    EXPECT_EQ(rect->anchoredPosition.y, kShown.y);
    for (const char* text :
         {"Ads start after : 2s", "Ads start after : 1s", "Ads start after : 0s"}) {
        Run(1.f);
        EXPECT_EQ(label->text, text);
    }
    EXPECT_EQ(rect->anchoredPosition.y, kShown.y);
    Run(1.f);
    EXPECT_EQ(rect->anchoredPosition.y, kHidden.y) << "out 4 s after it came in";
}

TEST_F(AdsWarningTest, FalseSendsItOutAndAnInactiveWarningHearsNothing) {
    AdsManager::OnPrepareShowLoopIntersAds.Raise(true);
    Run(0.5f);
    AdsManager::OnPrepareShowLoopIntersAds.Raise(false);
    Run(0.5f);
    EXPECT_EQ(rect->anchoredPosition.y, kHidden.y);
    // Raised while the object is inactive, the signal must be lost, not kept and played on
    // reactivation.
    warning->gameObject().SetActive(false);
    AdsManager::OnPrepareShowLoopIntersAds.Raise(true);
    warning->gameObject().SetActive(true);
    Run(0.5f);
    EXPECT_EQ(rect->anchoredPosition.y, kHidden.y);
}

}  // namespace
}  // namespace services
