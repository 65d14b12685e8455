/*
 * Fills the player's row and turns overlaps into rank announcements: Awake puts a handler on the
 * trigger area beside it, and that handler passes on the rank stored in the rival row it is given.
 */
#include "ui/RankItemPlayer.h"

#include "core/EventManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/RankItemOther.h"
#include "ui/UiTriggerArea.h"

namespace ui {

void RankItemPlayer::Awake() {
    // With no trigger area on the same object, the row still shows its texts but nothing here
    // hooks it up to rivals.
    if (auto* area = gameObject().GetComponent<UiTriggerArea>())
        area->onEnter = [this](engine::GameObject& other) { OnTriggerEnter(other); };
}

void RankItemPlayer::SetRank(std::int32_t value) {
    if (rank) rank->text = "#" + std::to_string(value);
}

void RankItemPlayer::SetScore(std::int32_t value) {
    if (score) score->text = std::to_string(value);
}

void RankItemPlayer::SetFlat(const std::string& picture) {
    if (flat) flat->picture = picture;
}

void RankItemPlayer::OnTriggerEnter(engine::GameObject& other) {
    if (!other.CompareTag("Rank")) return;
    if (const auto* row = other.GetComponent<RankItemOther>())
        core::EventManager::OnCollideRankItem.Raise(row->rank);
}

}  // namespace ui
