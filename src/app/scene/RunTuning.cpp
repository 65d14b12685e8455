/*
 * Copies numbers from the game data into the public fields of the run's components, one function
 * per component. Nothing is clamped or checked here, so an out-of-range value in the data reaches
 * the component unchanged. The functions do not depend on one another and can be called in any
 * order; each overwrites its fields, so calling one again puts the data's values back.
 */
#include "app/scene/RunTuning.h"

#include "app/data/GameData.h"
#include "app/data/RankData.h"
#include "core/GameManager.h"
#include "core/PopupState.h"
#include "player/Combo.h"
#include "player/PlayerManager.h"
#include "player/ScreenBorder.h"
#include "ui/DeadTimePopup.h"
#include "ui/PopupManager.h"
#include "ui/Rank.h"

namespace app {

void TuneRunController(core::GameManager& game, const GameData& data) {
    const BoostData& b = data.boosts;
    game.bomCount = b.startBombs;
    game.doubleExpSeconds = b.doubleExpSeconds;
    game.giantSeconds = b.giantSeconds;
    // Each boost length goes to two fields: doubleExpSeconds and BoostDoubleEXPTime share one,
    // giantSeconds and StackExpTime the other. Change them in pairs, or they no longer start out
    // equal.
    game.BoostDoubleEXPTime = b.doubleExpSeconds;
    game.StackExpTime = b.giantSeconds;
    game.giantOverrunSeconds = b.giantOverrunSeconds;
    game.bombLockSeconds = b.bombLockSeconds;
    game.waitBomDeactive = b.bombAreaSeconds;
    game.usesPerInterstitial = b.usesPerInterstitial;
    game.cameraSizeByLevel = data.arena.cameraSizeByLevel;
    game.timeDefaultValue = data.arena.zoomSeconds;
}

void TunePopups(core::PopupState& popups, const GameData& data) {
    popups.timeDefault = data.idleSeconds;
}

void TuneRunOpening(ui::PopupManager& popups, const GameData& data) {
    popups.noThanksDelaySeconds = data.wheel.declineAfterSeconds;
    popups.rewardDelaySeconds = data.wheel.rewardDelaySeconds;
    popups.freeWheelDeclines = data.wheel.freeDeclines;
}

void TuneDeadRing(ui::DeadTimePopup& ring, const GameData& data) {
    ring.deadSeconds = data.reviveSeconds;
    // Takes the same number as deadSeconds: with 5 in the data both are 5, and it is this match
    // that starts the ring full.
    ring.deadTime = data.reviveSeconds;
}

void TunePlayer(player::PlayerManager& player, const GameData& data) {
    player.hitProtectSeconds = data.damage.hitProtectSeconds;
    player.damageFlagSeconds = data.damage.damageFlagSeconds;
    player.reviveProtectSeconds = data.damage.reviveProtectSeconds;
}

void TuneCombo(player::Combo& combo, const GameData& data) {
    combo.windowSeconds = data.combo.windowSeconds;
    combo.showFromMeal = static_cast<float>(data.combo.showFromMeal);
}

void TuneBorder(player::ScreenBorder& border, const GameData& data) {
    border.bottomMarginByLevel = data.arena.bottomMarginByLevel;
}

void TuneRankBoard(ui::Rank& rank, const RankBoardData& data) {
    rank.numberOfItemAbove = data.numberOfItemAbove;
    rank.numberOfItemBelow = data.numberOfItemBelow;
    rank.itemOffset = data.itemOffset;
    rank.ease = data.ease;
    rank.playerStartScale = data.playerStartScale;
    rank.startRankMin = data.startRankMin;
    rank.startRankMax = data.startRankMax;
    rank.climbMin = data.climbMin;
    rank.climbMax = data.climbMax;
    rank.scrollSeconds = data.scrollSeconds;
    rank.rivalNames = data.rivalNames;
}

}  // namespace app
