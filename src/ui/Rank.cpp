/*
 * Builds the end screen's rank list whenever the board is enabled and animates the player's climb
 * through it. OnEnable clears the old rows, picks the ranks, creates the rivals and starts a tween
 * on their parent; OnScrollEnd then settles the player's row and stores the score. During the
 * climb, rank events from EventManager update the number on the player's row, and climbing_ keeps
 * later events from changing the final one. The tween's callbacks capture this component, so it is
 * killed before a rebuild and on destruction.
 */
#include "ui/Rank.h"

#include "core/EventManager.h"
#include "core/Records.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "platform/files/SaveStore.h"
#include "platform/packages/Tweening.h"
#include "ui/RankItemOther.h"
#include "ui/RankItemPlayer.h"
#include "ui/RankViewport.h"
#include "ui/Utils.h"

namespace ui {

namespace {
[[nodiscard]] std::int32_t RunScore(const core::PlayerStatsSO* stats) {
    return stats ? stats->playerExpTotal : 0;
}
}  // namespace

// The event is static and outlives this component, so the token is kept for OnDestroy to remove
// the handler.
void Rank::Awake() {
    token_ = core::EventManager::OnCollideRankItem.Subscribe(
        [this](std::int32_t rank) { OnCollideRankItem(rank); });
}

void Rank::OnDestroy() {
    core::EventManager::OnCollideRankItem.Unsubscribe(token_);
    scroll_.Kill();
}

void Rank::OnCollideRankItem(std::int32_t rank) {
    currentRank = rank;
    // The player's row counts along with the rows it passes, so the climb reads as one.
    if (climbing_ && itemPlayer) itemPlayer->SetRank(rank);
}

// The sign is tested before the cast, since a negative code would turn into a huge index. With
// three flags, codes -1 and 3 both yield unknownFlag, as does an empty entry.
const std::string& Rank::PlayerFlag(std::int32_t languageCode) const {
    const bool known = languageCode >= 0 && static_cast<std::size_t>(languageCode) < flats.size() &&
                       !flats[static_cast<std::size_t>(languageCode)].empty();
    return known ? flats[static_cast<std::size_t>(languageCode)] : unknownFlag;
}

void Rank::DrawStartRank() {
    platform::SaveStore* save = platform::SaveStore::Instance();
    // Only the key's presence matters: every board after the very first starts at the top
    // of the range.
    if (save && save->HasKey(Utils::FILE_NAME_RANK)) {
        playerRank = startRankMax;
        return;
    }
    playerRank = world().random().Range(startRankMin, startRankMax);
    // Writing the key is what sends every later board into the branch above.
    if (save) save->SetInt(Utils::FILE_NAME_RANK, playerRank);
}

void Rank::OnEnable() {
    ClearRows();
    DrawStartRank();
    const std::int32_t score = RunScore(playerStats);
    itemPlayer->SetRank(playerRank);
    itemPlayer->SetScore(score);
    itemPlayer->SetFlat(PlayerFlag(deviceLanguage));
    offsetRank_ = world().random().Range(climbMin, climbMax);
    target_ = 0.f;
    // Row i sits i offsets above the player with rank playerRank - i. With itemOffset 100,
    // playerRank 50 and a climb of 3, row 3 has y -300 and rank 47, and the target of 300 brings
    // it level with the player. The climb must lie between 1 and numberOfItemAbove - 1, or target_
    // stays 0 and nothing scrolls.
    for (std::int32_t i = 1; i < numberOfItemAbove; ++i) {
        above_.push_back(MakeRow(-itemOffset * static_cast<float>(i), playerRank - i));
        if (i == offsetRank_) target_ = itemOffset * static_cast<float>(i);
    }
    for (std::int32_t i = 1; i < numberOfItemBelow; ++i)
        below_.push_back(MakeRow(itemOffset * static_cast<float>(i), playerRank + i));

    itemPlayer->transform().localScale = {playerStartScale, playerStartScale};
    // The last climb left the parent at its target, and the tween starts from wherever the parent
    // is now.
    parent->anchoredPosition.y = 0.f;
    if (viewport) viewport->Apply();
    climbing_ = true;
    // SetUpdate(true) runs the tween on real time, so a frozen game clock does not stop it.
    scroll_ = platform::DOAnchorPosY(*parent, target_, scrollSeconds)
                  .SetEase(ease)
                  .SetUpdate(true)
                  .OnUpdate([this] {
                      if (viewport) viewport->Apply();
                  })
                  .OnComplete([this] { OnScrollEnd(); });
}

RankItemOther* Rank::MakeRow(float y, std::int32_t rank) {
    engine::GameObject& row = world().Instantiate(item, {}, 0.f, &parent->gameObject());
    if (auto* rect = row.GetComponent<engine::RectTransform>()) rect->anchoredPosition = {0.f, y};
    auto* other = row.GetComponent<RankItemOther>();
    if (!other) return nullptr;
    other->SetRank(rank);
    engine::Random& random = world().random();
    if (!rivalNames.empty())
        other->SetName(rivalNames[static_cast<std::size_t>(
            random.Range(0, static_cast<int>(rivalNames.size())))]);
    if (!flats.empty())
        other->SetFlat(
            flats[static_cast<std::size_t>(random.Range(0, static_cast<int>(flats.size())))]);
    return other;
}

void Rank::ClearRows() {
    // Killed first, so an unfinished climb can neither step over destroyed rows nor end the new
    // one early.
    scroll_.Kill();
    for (auto* list : {&above_, &below_}) {
        for (RankItemOther* row : *list)
            if (row) world().Destroy(row->gameObject());
        list->clear();
    }
}

void Rank::OnScrollEnd() {
    climbing_ = false;
    platform::DOScale(itemPlayer->transform(), 1.f, kSettleSeconds).SetUpdate(true);
    engine::log::Error("Player Rank: " + std::to_string(playerRank) + " + " +
                       std::to_string(offsetRank_));
    const std::int32_t score = RunScore(playerStats);
    // Uses the starting rank, so it must come before playerRank is overwritten with the score: 50
    // with a climb of 3 shows 47.
    itemPlayer->SetRank(playerRank - offsetRank_);
    itemPlayer->SetScore(score);
    playerRank = score;
    if (auto* save = platform::SaveStore::Instance()) save->SetInt(Utils::FILE_NAME_RANK, score);
}

}  // namespace ui
