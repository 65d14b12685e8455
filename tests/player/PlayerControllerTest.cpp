/*
 * Checks two things the player controller does: it shows health as two pips, and it switches the
 * walking flag of an animator found in a child object. The fixture wires stats, pips and animator
 * while the player is inactive, then activates it and runs one frame. Pip tests change the health
 * and need another frame to see the effect, whereas walking changes as soon as Moving() is called
 * or the popup event is raised.
 */
#include "player/PlayerController.h"

#include <gtest/gtest.h>

#include "core/GetPlayerStats.h"
#include "core/PopupState.h"
#include "engine/Animator.h"
#include "engine/CaseName.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace player {
namespace {

using engine::test::PrintTo;  // cases print as their names

class Controller : public ::testing::Test {
  protected:
    Controller() {
        player = &world.CreateObject("Player", nullptr, false);
        player->AddComponent<core::GetPlayerStats>(&stats);
        controller = &player->AddComponent<PlayerController>();
        anim = &world.CreateObject("Dino", player).AddComponent<engine::Animator>();
        pip2 = &world.CreateObject("Health2", player);
        pip3 = &world.CreateObject("Health3", player);
        controller->p_Health_2 = pip2;
        controller->p_Health_3 = pip3;
        player->SetActive(true);
        world.Frame(0.02f);
    }
    [[nodiscard]] bool Walking() const { return anim->GetBool(PlayerController::kMovingParameter); }

    // Declared before the world so that it is destroyed after it: the player's stats component
    // holds its address.
    core::PlayerStatsSO stats;
    engine::World world;
    engine::GameObject* player = nullptr;
    PlayerController* controller = nullptr;
    engine::Animator* anim = nullptr;
    engine::GameObject* pip2 = nullptr;
    engine::GameObject* pip3 = nullptr;
};

struct PipCase {
    const char* name;
    int health;
    // Starting from the opposite state shows whether a pip was really switched or merely left
    // alone.
    bool startShown;  // both pips, before the frame
    bool pip2;
    bool pip3;
};

class Pips : public Controller, public ::testing::WithParamInterface<PipCase> {};

TEST_P(Pips, FollowHealth) {
    const PipCase& c = GetParam();
    pip2->SetActive(c.startShown);
    pip3->SetActive(c.startShown);
    stats.health = c.health;
    world.Frame(0.02f);
    EXPECT_EQ(pip2->activeSelf(), c.pip2);
    EXPECT_EQ(pip3->activeSelf(), c.pip3);
}

// Health 3 turns both pips on, while 1 and 0 turn both off. Health 2 only hides the third and does
// not bring back a hidden second. Values outside 0 to 3 change nothing, so 7 keeps shown pips
// shown and -1 keeps hidden ones hidden.
INSTANTIATE_TEST_SUITE_P(
    Controller, Pips,
    ::testing::Values(PipCase{"FullShowsBoth", 3, false, true, true},
                      PipCase{"TwoHidesTheThird", 2, true, true, false},
                      PipCase{"TwoLeavesTheSecondHidden", 2, false, false, false},
                      PipCase{"OneHidesBoth", 1, true, false, false},
                      PipCase{"NoneHidesBoth", 0, true, false, false},
                      PipCase{"OutOfRangeLeavesThemShown", 7, true, true, true},
                      PipCase{"NegativeLeavesThemHidden", -1, false, false, false}),
    engine::test::CaseName{});

TEST_F(Controller, StartsStandingAndFindsTheAnimatorInAChild) {
    EXPECT_EQ(controller->playerAnim, anim);
    EXPECT_FALSE(Walking());
    controller->Moving();
    EXPECT_TRUE(Walking());
}

TEST_F(Controller, AClosingBreakthroughChoiceStandsItStillWhileActive) {
    controller->Moving();
    core::PopupState::OnChange.Raise();
    EXPECT_FALSE(Walking());

    // Walking is set again so that a reaction of the inactive player would show as a cleared flag.
    controller->Moving();
    player->SetActive(false);
    core::PopupState::OnChange.Raise();
    EXPECT_TRUE(Walking());
}

}  // namespace
}  // namespace player
