// The three offer popups as built for the scene: their texts, and buttons that the
// pointer reaches and that call the popup controller's offer operations.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/scene/PopupBuilder.h"
#include "core/GameManager.h"
#include "core/Records.h"
#include "engine/GameObject.h"
#include "engine/Operations.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiQuery.h"
#include "ui/PopupManager.h"
#include "ui/PopupRig.h"

namespace app {
namespace {

using ui::Popup;

// Holds a world with the popups built and connected as in the scene. The rig is optional because
// it is created inside SetUp, after the camera; it is declared after the world and the stats it
// uses, so it is destroyed before them.
class OfferPopupBuilderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.CreateObject("Main Camera").AddComponent<engine::Camera>();
        // The order counts: the rig supplies the game manager that BuildPopups needs, and
        // ConnectPopups hands the finished panels to the controller before rig->Start() starts it.
        // The single frame afterwards lets the scene settle before a test looks at it.
        rig.emplace(world, stats);
        gm = rig->gm;
        engine::GameObject& canvas = world.CreateObject("Popups");
        canvas.AddComponent<engine::Canvas>();
        refs = BuildPopups(world, canvas, stats, *gm);
        ConnectPopups(refs, *rig->popups);
        rig->Start();
        world.Frame(1.f / 60);
    }
    [[nodiscard]] engine::GameObject& Panel(Popup p) const { return *refs.popupList[ui::Index(p)]; }

    engine::World world;
    core::PlayerStatsSO stats;
    std::optional<ui::test::PopupRig> rig;
    core::GameManager* gm = nullptr;
    PopupRefs refs;
};

TEST_F(OfferPopupBuilderTest, EachOfferHasItsLineAndReachableWatchAndCloseButtons) {
    // The watch and close strings serve twice: each is the name of the button object and, after
    // "PopupManager.", the name of the operation it calls. Renaming one without the other fails
    // the test.
    struct Case {
        Popup popup;
        const char* name;
        const char* line;
        const char* watch;
        const char* close;
    };
    for (const Case c : {Case{Popup::BombOffer, "Popup7_BombOffer",
                              "Blast every dinosaur around you!", "WatchAdsBomb", "CloseBombPopup"},
                         Case{Popup::DoubleOffer, "Popup8_DoubleOffer", "Double EXP for 15 s",
                              "WatchAdsDouble", "CloseDoublePopup"},
                         Case{Popup::StackOffer, "Popup9_StackOffer", "Become a giant for 10 s",
                              "WatchAdsStack", "CloseStackPopup"}}) {
        SCOPED_TRACE(c.name);
        engine::GameObject& panel = Panel(c.popup);
        EXPECT_EQ(panel.name(), c.name);
        // Checked before the test shows the panel itself, so it holds the state the builder and
        // the controller's start left behind.
        EXPECT_FALSE(panel.activeSelf());
        // One card only: the placeholder one is gone.
        int cards = 0;
        // Counts direct children only. A card left over from the placeholder would share the name
        // and bring the count to 2.
        for (const engine::GameObject* child : panel.transform().children())
            cards += child->name() == "Card" ? 1 : 0;
        EXPECT_EQ(cards, 1);
        const engine::GameObject* body = panel.FindChild("Card/Body");
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->GetComponent<engine::Text>()->text, c.line);

        panel.SetActive(true);
        for (const char* name : {c.watch, c.close}) {
            const auto box = engine::FindUiRect(world, name);
            ASSERT_TRUE(box.has_value()) << name;
            // The ray goes through the middle of the button and returns what the pointer would
            // reach there. If a label, an icon or another panel covered the button and took the
            // pointer, the name compared below would be a different one.
            engine::GameObject* hit = engine::RaycastUi(world, box->Center());
            ASSERT_NE(hit, nullptr) << name;
            EXPECT_EQ(hit->name(), name);
            const auto* button = hit->GetComponent<engine::Button>();
            ASSERT_NE(button, nullptr) << name;
            EXPECT_EQ(button->operation, std::string("PopupManager.") + name);
            // The name on the button is only text, so a matching string is not enough: the
            // operation must also be registered in this world. For the first case that is
            // "PopupManager.WatchAdsBomb".
            EXPECT_TRUE(world.operations().Has(button->operation)) << name;
        }
        EXPECT_NE(panel.FindChild(std::string("Card/") + c.watch + "/Icon"), nullptr)
            << "the watch button carries the video icon";
        // Hidden again so that this panel cannot lie over the next one and catch its rays.
        panel.SetActive(false);
    }
}

}  // namespace
}  // namespace app
