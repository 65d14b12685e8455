// The thirteen popup panels: named in index order, hidden until shown, each a dim that
// blocks the pointer with a card whose buttons reach the popup controller.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/data/GameData.h"
#include "app/scene/PopupBuilder.h"
#include "app/scene/RunFlowPopupBuilder.h"
#include "core/GameManager.h"
#include "core/Records.h"
#include "engine/GameObject.h"
#include "engine/Operations.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiQuery.h"
#include "ui/PopupManager.h"
#include "ui/PopupRig.h"

namespace app {
namespace {

using ui::Popup;

// Holds all the popups, built by two builders and connected to one controller, as they stand after
// the first frame. Tests show a panel themselves and hide it again when another is to follow.
class PopupBuilderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The white background gives the drawing test a known colour behind the dim.
        world.CreateObject("Main Camera").AddComponent<engine::Camera>().background =
            engine::Color::White();
        rig.emplace(world, stats);
        gm = rig->gm;
        engine::GameObject& canvas = world.CreateObject("Popups");
        canvas.AddComponent<engine::Canvas>();
        refs = BuildPopups(world, canvas, stats, *gm);
        wheel.pieces = {{"dino_1", "Lv 2", 2, 1.f}, {"dino_2", "Lv 3", 3, 1.f}};
        // This builder takes the refs that BuildPopups returned, so it has to run second. Both
        // connect calls follow once the panels exist, and rig->Start() comes last so that the
        // controller starts with its references filled in.
        const RunFlowRefs runFlow = BuildRunFlowPopups(world, refs, wheel, stats, *gm);
        manager = rig->popups;
        ConnectPopups(refs, *manager);
        ConnectRunFlow(runFlow, *manager);
        rig->Start();
        manager->isSpin = false;  // every panel starts hidden; the wheel is shown by the run
        world.Frame(1.f / 60);
    }
    [[nodiscard]] engine::GameObject& Panel(Popup p) const { return *refs.popupList[ui::Index(p)]; }
    // Collects the labels of inactive objects as well, which lets a test read a panel's texts
    // without showing it first.
    [[nodiscard]] static std::vector<std::string> Texts(const engine::GameObject& panel) {
        std::vector<engine::Text*> labels;
        panel.GetComponentsInChildren(labels, true);
        std::vector<std::string> texts;
        for (const engine::Text* t : labels) texts.push_back(t->text);
        return texts;
    }
    // A label has to match as a whole: searching for "Lv 1" does not find "Lv 14".
    [[nodiscard]] static bool Contains(const std::vector<std::string>& texts,
                                       const std::string& s) {
        return std::find(texts.begin(), texts.end(), s) != texts.end();
    }

    engine::World world;
    core::PlayerStatsSO stats;
    std::optional<ui::test::PopupRig> rig;
    core::GameManager* gm = nullptr;
    WheelData wheel;
    PopupRefs refs;
    ui::PopupManager* manager = nullptr;
};

TEST_F(PopupBuilderTest, PanelsAreNamedInIndexOrderAndStartHidden) {
    const char* names[] = {"Popup0_Dead",       "Popup1_Breakthrough", "Popup2_Pause",
                           "Popup3_Wheel",      "Popup4_EndScreen",    "Popup5_Tutorial",
                           "Popup6_Reward",     "Popup7_BombOffer",    "Popup8_DoubleOffer",
                           "Popup9_StackOffer", "Popup10_Resume",      "Popup11_ChooseMode",
                           "Popup12_Extra"};
    // The names follow the order of the popup indices, so a new popup needs its name at the same
    // place in this list. Without it the loop would read past the end.
    for (std::size_t i = 0; i < ui::kPopupCount; ++i) {
        ASSERT_NE(refs.popupList[i], nullptr);
        EXPECT_EQ(refs.popupList[i]->name(), names[i]);
        EXPECT_FALSE(refs.popupList[i]->activeSelf());
        // The controller must hold the very panels that were built, in the same places, because it
        // picks them by index.
        EXPECT_EQ(manager->popupList[i], refs.popupList[i]);
    }
    EXPECT_EQ(engine::CollectUi(world).size(), 1u);  // only the canvas shows
}

TEST_F(PopupBuilderTest, EveryPanelIsATitledCardOnADimThatSwallowsThePointer) {
    constexpr engine::Vec2 kCorner{8.f, 8.f};
    for (engine::GameObject* panel : refs.popupList) {
        SCOPED_TRACE(panel->name());
        panel->SetActive(true);
        // The point is near the corner of the screen, outside the card. Getting the panel itself
        // back shows that the dim covers that spot and that a tap beside the card cannot reach the
        // game or HUD underneath.
        EXPECT_EQ(engine::RaycastUi(world, kCorner), panel);
        EXPECT_NE(panel->FindChild("Card/Ribbon/Title"), nullptr);
        EXPECT_NE(panel->FindChild("Card/Frame"), nullptr);
        // With the panel left on, the next one would share the corner with it, and the ray could
        // return the wrong panel.
        panel->SetActive(false);
    }
}

TEST_F(PopupBuilderTest, ButtonsAreReachableAndCallTheControllersOperations) {
    // The button string is both the object's name and the last part of its operation, so "Resume"
    // must call "PopupManager.Resume".
    struct Case {
        Popup popup;
        const char* button;
    };
    for (const Case c :
         {Case{Popup::Breakthrough, "BreakthroughAdsButton"},
          Case{Popup::Breakthrough, "BreakthroughCloseButton"}, Case{Popup::Pause, "Resume"},
          Case{Popup::Tutorial, "HideTut"}, Case{Popup::ChooseMode, "NormalModeAdsButton"},
          Case{Popup::ChooseMode, "HardModeAdsButton"}, Case{Popup::Reward, "AdsRewardButton"},
          Case{Popup::Dead, "ReviveAdsButton"}}) {
        SCOPED_TRACE(c.button);
        engine::GameObject& panel = Panel(c.popup);
        panel.SetActive(true);
        const auto box = engine::FindUiRect(world, c.button);
        ASSERT_TRUE(box.has_value());
        engine::GameObject* hit = engine::RaycastUi(world, box->Center());
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->name(), c.button);
        const auto* button = hit->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->operation, std::string("PopupManager.") + c.button);
        EXPECT_TRUE(world.operations().Has(button->operation));
        panel.SetActive(false);
    }
}

// These buttons are handed to the controller as references, and it attaches its own listener to
// each. The test therefore compares the component and its listeners, where the test above compares
// operation names.
TEST_F(PopupBuilderTest, TheControllersOwnButtonsAreReachableAndWired) {
    struct Case {
        Popup popup;
        const char* button;
        engine::Button* ref;
    };
    for (const Case c : {Case{Popup::Wheel, "SpinButton", refs.SpinButton},
                         Case{Popup::Wheel, "NoThanksButton", refs.NoThanksButton},
                         Case{Popup::Reward, "CloseButton", refs.CloseButton},
                         Case{Popup::Dead, "ReplayButton", refs.ReplayButton},
                         Case{Popup::EndScreen, "NextButton", refs.NextButton}}) {
        SCOPED_TRACE(c.button);
        engine::GameObject& panel = Panel(c.popup);
        panel.SetActive(true);
        // This button has a switch of its own and stays hidden when its panel is shown, so the
        // test must turn it on before a ray can find it.
        if (c.ref == refs.NoThanksButton) refs.NoThanksButtonGO->SetActive(true);
        const auto box = engine::FindUiRect(world, c.button);
        ASSERT_TRUE(box.has_value());
        engine::GameObject* hit = engine::RaycastUi(world, box->Center());
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->name(), c.button);
        ASSERT_NE(c.ref, nullptr);
        // The component hit by the ray has to be the one in the refs; a second button with the
        // same name would look right but would not have the controller's listener.
        EXPECT_EQ(hit->GetComponent<engine::Button>(), c.ref);
        // With two listeners, a single tap would run the action twice.
        EXPECT_EQ(c.ref->onClick.size(), 1u);  // attached once by the controller
        panel.SetActive(false);
    }
    EXPECT_NE(refs.rankBoardArea, nullptr);
}

TEST_F(PopupBuilderTest, PanelsCarryTheirTexts) {
    EXPECT_TRUE(Contains(Texts(Panel(Popup::Pause)), "Paused"));
    EXPECT_TRUE(Contains(Texts(Panel(Popup::Breakthrough)), "No thanks"));
    const auto mode = Texts(Panel(Popup::ChooseMode));
    for (const char* text : {"Normal", "Hard", "Lv 14", "Lv 19"})
        EXPECT_TRUE(Contains(mode, text)) << text;
    ASSERT_NE(refs.countdownText, nullptr);
    EXPECT_EQ(refs.countdownText->text, "3");
    EXPECT_NE(refs.resumePopup, nullptr);
}

TEST_F(PopupBuilderTest, BreakthroughShowsTheLevelsItJoins) {
    // Level and mode are set before the panel is shown, because the panel picks its pictures at
    // that moment: the source dinosaur is checked right after SetActive, with no frame in between.
    stats.playerLevel = 9;
    gm->Mode = 2;
    Panel(Popup::Breakthrough).SetActive(true);
    EXPECT_EQ(refs.breakthroughFrom->picture, "dino_9");
    gm->isLevelUp = true;   // keeps the controller from taking the popup down
    world.Frame(1.f / 60);  // the target dinosaur shows at the end of the frame
    const engine::GameObject* to = Panel(Popup::Breakthrough).FindChild("Card/dino_12");
    ASSERT_NE(to, nullptr);
    EXPECT_TRUE(to->activeSelf());
    // Levels count from 0 in the data and from 1 on screen, so the picture dino_12 goes with the
    // label "Lv 13".
    EXPECT_EQ(refs.breakthroughLevel->text, "Lv 13");
}

TEST_F(PopupBuilderTest, AShownPopupDimsTheWorldBehindItsCreamCard) {
    engine::testing::OffscreenTarget target;
    // Without a working target there are no pixels to read, so the test stops here.
    ASSERT_TRUE(target.ok());
    Panel(Popup::Pause).SetActive(true);
    engine::DrawFrame(world, target.renderer());
    const engine::Color corner = target.Pixel(8, 8);
    // Undimmed white would add up to 3, so a sum below 1.5 means the dim takes away more than half
    // of the light.
    EXPECT_LT(corner.r + corner.g + corner.b, 1.5f);  // white camera background, dimmed
    const auto card = engine::FindUiRect(world, "Card");
    ASSERT_TRUE(card.has_value());
    // Sampled 60 px in from the card's left edge at half its height, inside the frame and beside
    // the contents. Cream is bright with less blue than red, which the last check uses to tell it
    // from plain white.
    const engine::Color cream =
        target.Pixel(static_cast<int>(card->x + 60.f), static_cast<int>(card->y + card->h * 0.5f));
    EXPECT_GT(cream.r, 0.9f);
    EXPECT_GT(cream.g, 0.85f);
    EXPECT_GT(cream.r, cream.b);
}

}  // namespace
}  // namespace app
