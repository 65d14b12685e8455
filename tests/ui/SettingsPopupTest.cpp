// The settings panel in the run: it slides in and out in real time while the game is
// frozen, freezes the game itself when opened during play, and leaves another popup's
// freeze alone when opened over it.
#include <gtest/gtest.h>

#include <limits>

#include "core/PopupState.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/PopupManager.h"
#include "ui/SettingController.h"
#include "ui/SettingPanelSlide.h"
#include "ui/SettingsPopup.h"

namespace ui {
namespace {

// Opens and closes the settings through SettingsPopup and checks who owns the freeze afterwards.
// Show activates the panel's root and stops the game clock, OpenSetting flips the animator's Open
// flag, and SettingPanelSlide moves the card and fades the dim. When the slide out is done,
// onClosed reaches SettingsPopup::Closed, which decides whether the game may run again. Both sides
// share the popup flags and countdown behind PopupState::Instance.
constexpr float kStep = 1.f / 16.f;
constexpr float kShownY = 960.f, kHiddenY = 2800.f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

class SettingsPopupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        popups = &world.CreateObject("Popups").AddComponent<core::PopupState>();
        core::PopupState::Instance = popups;
        // Inactive until Show, so the parts below are wired before any of them wakes.
        root = &world.CreateObject("Popup12_Extra", nullptr, false);
        root->AddComponent<engine::RectTransform>().StretchToParent();
        settings = &root->AddComponent<SettingController>();
        settings->animator = &root->AddComponent<engine::Animator>();
        slide = &root->AddComponent<SettingPanelSlide>();
        slide->animator = settings->animator;
        engine::GameObject& dim = world.CreateObject("Dim", root);
        slide->dim = &dim.AddComponent<engine::Image>();
        // The alpha given here is the strength the dim is expected to reach once the panel is
        // fully in.
        slide->dim->color.a = 0.6f;
        engine::GameObject& card = world.CreateObject("Card", root);
        slide->panel = &card.AddComponent<engine::RectTransform>();
        slide->blocker = &root->AddComponent<engine::CanvasGroup>();
        slide->shownY = kShownY;
        slide->hiddenY = kHiddenY;
        popup = &world.CreateObject("Gear").AddComponent<SettingsPopup>();
        popup->panelRoot = root;
        popup->settings = settings;
        // Without this link the panel would slide out but the popup would never learn that it may
        // give the game back.
        slide->onClosed = [this] { popup->Closed(); };
    }
    // The instance points into `world`, which is destroyed after this runs, so the pointer is
    // cleared while its target still exists.
    void TearDown() override { core::PopupState::Instance = nullptr; }

    void RunRealSeconds(float seconds) {
        // A frame's length is passed in as real time, whatever the time scale. One second is
        // exactly 16 frames, since 1/16 has no rounding error.
        for (float t = 0.f; t < seconds; t += kStep) world.Frame(kStep);
    }
    [[nodiscard]] float PanelY() const { return slide->panel->anchoredPosition.y; }

    engine::World world;
    core::PopupState* popups = nullptr;
    engine::GameObject* root = nullptr;
    SettingController* settings = nullptr;
    SettingPanelSlide* slide = nullptr;
    SettingsPopup* popup = nullptr;
};

TEST_F(SettingsPopupTest, OpenedDuringPlayItFreezesAndClosingHandsTheGameBack) {
    // A countdown already under way; after closing, the test expects timeDefault and not this
    // value.
    popups->time = 4.f;
    popup->Show();
    EXPECT_TRUE(root->activeSelf());
    EXPECT_TRUE(popups->isPopupShow);
    EXPECT_EQ(popups->time, kInfinity);
    EXPECT_EQ(world.timeScale(), 0.f);

    RunRealSeconds(1.f);  // real time: the panel moves although the game stands still
    EXPECT_FLOAT_EQ(PanelY(), kShownY);
    EXPECT_FLOAT_EQ(slide->dim->color.a, 0.6f);
    EXPECT_TRUE(slide->blocker->blocksRaycasts);

    // The same call opens and closes. Show has left the panel open, so here it closes.
    settings->OpenSetting();  // the close button
    RunRealSeconds(1.f);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_FALSE(popups->isPopupShow);
    EXPECT_EQ(popups->time, popups->timeDefault) << "the idle countdown restarts";
    EXPECT_EQ(world.timeScale(), 1.f);
}

TEST_F(SettingsPopupTest, OpenedOverThePauseItLeavesThePauseFrozen) {
    // Sets up what a pause leaves behind: a popup shown, no idle countdown and a stopped clock.
    // Closing the settings must leave all of it as it is.
    popups->isPopupShow = true;
    popups->isPause = true;
    popups->time = kInfinity;
    world.SetTimeScale(0.f);
    popup->Show();
    RunRealSeconds(1.f);
    settings->OpenSetting();
    RunRealSeconds(1.f);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_TRUE(popups->isPopupShow);
    EXPECT_TRUE(popups->isPause);
    EXPECT_EQ(popups->time, kInfinity);
    EXPECT_EQ(world.timeScale(), 0.f);
}

TEST_F(SettingsPopupTest, ClosingUnderAPopupThatCameUpMeanwhileKeepsThatPopupFrozen) {
    // The run's controller, as a table of panels only (left asleep: no checks run).
    auto& manager = world.CreateObject("PopupManager", nullptr, false).AddComponent<PopupManager>();
    // Takes over from the plain state made in SetUp, because only the manager has a table in which
    // other open panels can be found.
    core::PopupState::Instance = &manager;
    // Nothing is shown yet, so the settings open as they would during play and the freeze is their
    // own.
    manager.isPopupShow = false;
    engine::GameObject& breakthrough = world.CreateObject("Popup1_Breakthrough", nullptr, false);
    manager.popupList[1] = &breakthrough;
    // The settings panel has its own entry in the table, beside the popup that comes up later.
    manager.popupList[12] = root;
    popup->Show();
    RunRealSeconds(1.f);
    // Comes up while the settings hold the freeze. On closing, the popup state must pass to this
    // panel, so the game stays stopped.
    breakthrough.SetActive(true);
    settings->OpenSetting();
    RunRealSeconds(1.f);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_TRUE(manager.isPopupShow);
    EXPECT_EQ(world.timeScale(), 0.f);
}

TEST_F(SettingsPopupTest, HiddenByTheRunItReopensFromClosed) {
    popup->Show();
    RunRealSeconds(1.f);
    // Skips the slide out altogether, so the position, the raycast blocking and the Open flag must
    // be reset by the hiding itself. Were Open left true, the next OpenSetting would flip the
    // panel shut.
    root->SetActive(false);  // the finish check hides the extra panel
    EXPECT_FALSE(settings->animator->GetBool("Open"));
    EXPECT_FLOAT_EQ(PanelY(), kHiddenY);
    EXPECT_FALSE(slide->blocker->blocksRaycasts);
    EXPECT_TRUE(popups->isPopupShow) << "whoever hid it owns the popup state now";

    // Acts as the owner that hid the panel and has since finished with the popup state, so Show
    // starts afresh.
    popups->isPopupShow = false;
    popup->Show();
    EXPECT_TRUE(settings->animator->GetBool("Open"));
    RunRealSeconds(1.f);
    EXPECT_FLOAT_EQ(PanelY(), kShownY);
}

}  // namespace
}  // namespace ui
