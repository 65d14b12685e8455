/*
 * Mirrors the player's health in two pip objects every frame and switches the animator's walking
 * flag. Start looks up the stats and the animator; until then Update does nothing and Moving and
 * Standing have no effect. While enabled, the component also answers PopupState::OnChange by
 * standing still.
 */
#include "player/PlayerController.h"

#include <cstdint>

#include "core/GetPlayerStats.h"
#include "core/PopupState.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace player {

namespace {
constexpr std::int32_t kAllPips = 3;
constexpr std::int32_t kTwoPips = 2;
constexpr std::int32_t kOnePip = 1;
constexpr std::int32_t kNoPip = 0;

void Show(engine::GameObject* pip, bool shown) {
    // SetActive is called only on a real change, since Update asks for the same state every frame.
    if (pip && pip->activeSelf() != shown) pip->SetActive(shown);
}
}  // namespace

void PlayerController::Start() {
    GetPlayerStats = gameObject().GetComponent<core::GetPlayerStats>();
    playerAnim = gameObject().GetComponentInChildren<engine::Animator>();
    Standing();
}

void PlayerController::OnEnable() {
    onChange_ = engine::Subscription(core::PopupState::OnChange, [this] { Standing(); });
}

void PlayerController::OnDisable() {
    onChange_.Reset();
}

void PlayerController::Update() {
    if (!GetPlayerStats) return;
    switch (GetPlayerStats->PlayerStats().health) {
        case kAllPips:
            Show(p_Health_2, true);
            Show(p_Health_3, true);
            break;
        case kTwoPips:
            Show(p_Health_3, false);
            break;
        case kOnePip:
        case kNoPip:
            // One and zero look the same here, because the first pip is not handled by this
            // component.
            Show(p_Health_2, false);
            Show(p_Health_3, false);
            break;
        default:  // out of range: leave the pips as they are
            break;
    }
}

void PlayerController::Moving() {
    if (playerAnim) playerAnim->SetBool(kMovingParameter, true);
}

void PlayerController::Standing() {
    if (playerAnim) playerAnim->SetBool(kMovingParameter, false);
}

}  // namespace player
