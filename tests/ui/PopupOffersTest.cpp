// The three boost offers: each opens after its own delay with the game frozen, grants its
// boost only for a granted rewarded video, and asks for an interstitial when declined.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/RecordingServices.h"
#include "core/Records.h"
#include "engine/GameObject.h"
#include "engine/Operations.h"
#include "engine/Signal.h"
#include "engine/World.h"
#include "ui/PopupManager.h"
#include "ui/PopupRig.h"

namespace ui {
namespace {

using core::testing::RecordingAds;
using Interstitial = RecordingAds::Interstitial;

constexpr float kStep = 1.f / 16.f;  // exact in binary
constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct Offer {
    const char* name;
    Popup popup;
    const char* watchPlacement;
    const char* declinePlacement;
    /// The boost as the run controller shows it (bombs in stock, double EXP, stacked EXP).
    std::function<int(const core::GameManager&)> boost;
    float scaleWhileUngranted;  // the stacked-EXP offer hands the game back at once
};

const Offer kOffers[] = {
    {"Bomb", Popup::BombOffer, "Watch_Bomb_Popup", "Close_Bomb_Popup",
     [](const core::GameManager& g) { return g.bomCount; }, 0.f},
    {"Double", Popup::DoubleOffer, "Watch_Double_Popup", "Close_Double_Popup",
     [](const core::GameManager& g) { return g.isDoubleExp ? 1 : 0; }, 0.f},
    {"Stack", Popup::StackOffer, "Watch_+10+_Popup", "Close_+10_Popup",
     [](const core::GameManager& g) { return g.stackExpCount; }, 1.f},
};

class PopupOffersTest : public ::testing::Test {
  public:
    void SetUp() override {
        gm = rig.gm;
        popups = rig.popups;
        panels = rig.MakePanels();
        rig.Start();
        world.Frame(kStep);
        popups->isSpin = false;  // past the prize wheel: play runs
        glow = core::PopupState::DoubleBuffActive.Subscribe([this] { ++glowStarts; });
    }
    void TearDown() override { core::PopupState::DoubleBuffActive.Unsubscribe(glow); }

    [[nodiscard]] bool Showing(Popup p) const { return panels[Index(p)]->activeSelf(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kStep);
    }
    void Invoke(const std::string& op) {
        ASSERT_TRUE(world.operations().Invoke("PopupManager." + op));
    }
    /// Opens an offer and waits out its delay.
    void Open(const Offer& offer) {
        Invoke(std::string("Open") + offer.name + "Popup");
        Frames(20);
        ASSERT_TRUE(Showing(offer.popup));
    }

    RecordingAds ads;
    core::PlayerStatsSO stats;
    engine::World world;
    test::PopupRig rig{world, stats, test::PopupRig::RunController::Awake};
    core::GameManager* gm = nullptr;
    PopupManager* popups = nullptr;
    std::array<engine::GameObject*, kPopupCount> panels{};
    engine::Notification::Token glow = 0;
    int glowStarts = 0;
};

TEST_F(PopupOffersTest, EachOfferShowsAfterItsDelayWithTheGameFrozen) {
    struct Case {
        const char* open;
        Popup popup;
        int framesBeforeShown;
        float scaleWhileWaiting;
    };
    // Bomb: at once. Double EXP: after two frame ends. Stacked EXP: a frame end, then 1 s
    // of game time that runs at scale 1 while isPopupShow holds the world.
    for (const Case c : {Case{"OpenBombPopup", Popup::BombOffer, 0, 0.f},
                         Case{"OpenDoublePopup", Popup::DoubleOffer, 2, 0.f},
                         Case{"OpenStackPopup", Popup::StackOffer, 17, 1.f}}) {
        SCOPED_TRACE(c.open);
        Invoke(c.open);
        EXPECT_TRUE(popups->isPopupShow);
        EXPECT_EQ(popups->time, kInfinity);
        for (int frame = 0; frame < c.framesBeforeShown; ++frame) {
            EXPECT_FALSE(Showing(c.popup)) << "frame " << frame;
            EXPECT_EQ(world.timeScale(), c.scaleWhileWaiting);
            world.Frame(kStep);
        }
        EXPECT_TRUE(Showing(c.popup));
        EXPECT_EQ(world.timeScale(), 0.f);
        Invoke(std::string("Close") + (c.open + 4));  // "OpenBombPopup" -> "CloseBombPopup"
    }
}

TEST_F(PopupOffersTest, AGrantedVideoGivesTheBoostAndHandsTheGameBack) {
    for (const Offer& offer : kOffers) {
        SCOPED_TRACE(offer.name);
        const int before = offer.boost(*gm);
        Open(offer);
        Invoke(std::string("WatchAds") + offer.name);
        ASSERT_EQ(ads.rewarded.back(), offer.watchPlacement);
        ads.pendingReward();
        EXPECT_EQ(offer.boost(*gm), before + 1);
        EXPECT_FALSE(Showing(offer.popup));
        EXPECT_FALSE(popups->isPopupShow);
        EXPECT_EQ(popups->time, popups->timeDefault);
        EXPECT_EQ(world.timeScale(), 1.f);
        EXPECT_TRUE(ads.interstitials.empty());
    }
    EXPECT_EQ(glowStarts, 1) << "only the double-EXP offer starts the EXP bar's glow";
    // Bombs add up, one per granted offer.
    Open(kOffers[0]);
    Invoke("WatchAdsBomb");
    ads.pendingReward();
    EXPECT_EQ(gm->bomCount, 2);
}

TEST_F(PopupOffersTest, AVideoThatGrantsNothingLeavesTheOfferUp) {
    for (const Offer& offer : kOffers) {
        SCOPED_TRACE(offer.name);
        Open(offer);
        Invoke(std::string("WatchAds") + offer.name);
        ads.pendingReward = nullptr;  // never granted
        Frames(2);
        EXPECT_TRUE(Showing(offer.popup));
        EXPECT_TRUE(popups->isPopupShow);
        EXPECT_EQ(world.timeScale(), offer.scaleWhileUngranted);
        EXPECT_EQ(offer.boost(*gm), 0);
        Invoke(std::string("Close") + offer.name + "Popup");
    }
}

TEST_F(PopupOffersTest, AnUngrantedGiantOfferCanBePausedOverTenSecondsLater) {
    Open(kOffers[2]);
    Invoke("WatchAdsStack");
    Frames(static_cast<int>(popups->timeDefault / kStep) + 2);
    EXPECT_TRUE(Showing(Popup::Pause));
    EXPECT_TRUE(Showing(Popup::StackOffer));
}

TEST_F(PopupOffersTest, DecliningAsksForItsInterstitialAndGrantsNothing) {
    for (const Offer& offer : kOffers) {
        SCOPED_TRACE(offer.name);
        Open(offer);
        ads.interstitials.clear();
        Invoke(std::string("Close") + offer.name + "Popup");
        EXPECT_EQ(ads.interstitials, (std::vector<Interstitial>{{offer.declinePlacement, false}}));
        EXPECT_FALSE(Showing(offer.popup));
        EXPECT_FALSE(popups->isPopupShow);
        EXPECT_EQ(popups->time, popups->timeDefault);
        EXPECT_EQ(world.timeScale(), 1.f);
        EXPECT_EQ(offer.boost(*gm), 0);
    }
    EXPECT_TRUE(ads.rewarded.empty());
    EXPECT_EQ(glowStarts, 0);
}

TEST_F(PopupOffersTest, APickUpWhileDeadShowsNothingAndKeepsTheWorldFrozen) {
    gm->isDeadScene = true;
    for (const Offer& offer : kOffers) {
        SCOPED_TRACE(offer.name);
        popups->isPopupShow = false;
        Invoke(std::string("Open") + offer.name + "Popup");
        EXPECT_TRUE(popups->isPopupShow) << "as the dead popup wants it";
        Frames(20);
        EXPECT_FALSE(Showing(offer.popup));
    }
}

TEST_F(PopupOffersTest, NoOfferOpensOverAWinALevelUpOrADeathThatCameInItsFrame) {
    struct Case {
        const char* name;
        bool core::GameManager::*flag;
        Popup decision;
    };
    for (const Case c : {Case{"Won", &core::GameManager::isFinishGame, Popup::EndScreen},
                         Case{"LevelUp", &core::GameManager::isLevelUp, Popup::Breakthrough},
                         Case{"Dead", &core::GameManager::isDeadScene, Popup::Dead}}) {
        for (const Offer& offer : kOffers) {
            SCOPED_TRACE(std::string(c.name) + " " + offer.name);
            for (const bool before : {true, false}) {
                // The decision is set before the pick-up, or just after it in the same frame.
                if (before) gm->*c.flag = true;
                Invoke(std::string("Open") + offer.name + "Popup");
                gm->*c.flag = true;
                Frames(20);
                EXPECT_TRUE(Showing(c.decision));
                EXPECT_FALSE(Showing(offer.popup));
                gm->*c.flag = false;
                for (engine::GameObject* panel : panels) panel->SetActive(false);
                world.SetTimeScale(1.f);
            }
        }
    }
}

}  // namespace
}  // namespace ui
