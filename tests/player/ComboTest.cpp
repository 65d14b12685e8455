/*
 * Drives the combo display through its meal event and the world's frames, and reads the result
 * from its images and text. The fixture wires up a display, Meal raises the event, and Advance
 * runs the countdown and fades. A chain shows from its third meal, each meal restarts the window,
 * and a window without one ends the chain and hides the display.
 */
#include "player/Combo.h"

#include <gtest/gtest.h>

#include "app/data/ShippedData.h"
#include "app/scene/RunTuning.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/PlayerManager.h"

namespace player {
namespace {

constexpr float kStep = 0.02f;  // one physics step per frame

class ComboDisplay : public ::testing::Test {
  protected:
    ComboDisplay() {
        // Created inactive, so the tuning and all part pointers are in place before Combo first
        // runs.
        engine::GameObject& root = world.CreateObject("Combo", nullptr, false);
        combo = &root.AddComponent<Combo>();
        app::TuneCombo(*combo, app::test::ShippedData());
        combo->BG = &Part(root, "BG").AddComponent<engine::Image>();
        engine::GameObject& flame = Part(root, "Flame");
        combo->Flame = &flame.AddComponent<engine::Image>();
        combo->FlameRect = flame.GetComponent<engine::RectTransform>();
        combo->comboTimeRing = &Part(root, "Ring").AddComponent<engine::Image>();
        engine::GameObject& text = Part(root, "Text");
        combo->comboTxt = &text.AddComponent<engine::Text>();
        combo->comboRect = text.GetComponent<engine::RectTransform>();
        root.SetActive(true);
        world.Frame(kStep);
    }
    // The RectTransform is added before the part is returned, because the constructor fetches it
    // for the flame and the text.
    engine::GameObject& Part(engine::GameObject& root, const char* name) {
        engine::GameObject& o = world.CreateObject(name, &root);
        o.AddComponent<engine::RectTransform>();
        return o;
    }
    // The event is static and names no display, so the component must be listening for it by
    // itself.
    void Meal() { PlayerManager::OnCombo.Raise(); }
    void Advance(double seconds) {
        // The small margin absorbs rounding in the summed steps; without it, a time just short of
        // the target would cost an extra frame.
        const double until = world.time() + seconds - 1e-4;
        while (world.time() < until) world.Frame(kStep);
    }
    // Shown and Hidden each ask for an exact alpha on all four parts, so both are false in the
    // middle of a fade.
    [[nodiscard]] bool Shown() const {
        return combo->BG->color.a == 1.f && combo->Flame->color.a == 1.f &&
               combo->comboTxt->color.a == 1.f && combo->comboTimeRing->color.a == 1.f;
    }
    [[nodiscard]] bool Hidden() const {
        return combo->BG->color.a == 0.f && combo->Flame->color.a == 0.f &&
               combo->comboTxt->color.a == 0.f && combo->comboTimeRing->color.a == 0.f;
    }

    engine::World world;
    Combo* combo = nullptr;
};

TEST_F(ComboDisplay, StartsHiddenWithNoChain) {
    EXPECT_TRUE(Hidden());
    EXPECT_EQ(combo->combo, 0.f);
    Advance(10.0);
    EXPECT_TRUE(Hidden());
}

TEST_F(ComboDisplay, ShowsFromTheThirdQuickMeal) {
    Meal();
    Advance(1.0);
    Meal();
    Advance(1.0);
    EXPECT_TRUE(Hidden());
    Meal();
    EXPECT_EQ(combo->comboTxt->text, "X3");
    EXPECT_FLOAT_EQ(combo->comboTimeRing->fillAmount, 1.f);
    Advance(Combo::kFadeSeconds + 0.05);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(combo->FlameRect->transform().localScale.x, 1.f);  // the pop is over
}

TEST_F(ComboDisplay, AMealWithinTheWindowCountsOnAndRestartsIt) {
    // Meals in the same frame count separately, so three calls build a chain of three without any
    // time passing.
    for (int i = 0; i < 3; ++i) Meal();
    Advance(2.0);
    Meal();
    EXPECT_EQ(combo->comboTxt->text, "X4");
    EXPECT_FLOAT_EQ(combo->time, combo->windowSeconds);
    Advance(1.5);  // 3.5 s after the third meal, 1.5 s after the fourth
    EXPECT_EQ(combo->combo, 4.f);
    // One frame takes 0.02 of 3 seconds, about 0.007 of the ring, so the tolerance covers a frame
    // or two of rounding.
    EXPECT_NEAR(combo->comboTimeRing->fillAmount, 0.5f, 0.02f);  // half the window left
    EXPECT_TRUE(Shown());
}

TEST_F(ComboDisplay, ThreeSecondsWithoutAMealEndTheChain) {
    for (int i = 0; i < 3; ++i) Meal();
    Advance(combo->windowSeconds + 0.05);
    EXPECT_EQ(combo->combo, 0.f);
    Advance(Combo::kFadeSeconds + 0.05);
    EXPECT_TRUE(Hidden());
    // The countdown may step past zero, but the ring's fill must not go negative.
    EXPECT_GE(combo->comboTimeRing->fillAmount, 0.f);
    Meal();  // a late meal starts a new chain at 1
    EXPECT_EQ(combo->combo, 1.f);
    EXPECT_TRUE(Hidden());
}

TEST_F(ComboDisplay, TheWindowIsGameTime) {
    for (int i = 0; i < 2; ++i) Meal();
    world.SetTimeScale(0.f);
    // 300 frames of 0.02 are 6 seconds, twice the window, and the frozen chain still goes on to
    // X3. Counting frames avoids waiting on world.time().
    for (int i = 0; i < 300; ++i) world.Frame(kStep);
    world.SetTimeScale(1.f);
    Meal();
    EXPECT_EQ(combo->comboTxt->text, "X3");
}

TEST_F(ComboDisplay, AnInactiveDisplayCountsNothing) {
    combo->gameObject().SetActive(false);
    for (int i = 0; i < 3; ++i) Meal();
    EXPECT_EQ(combo->combo, 0.f);
}

}  // namespace
}  // namespace player
