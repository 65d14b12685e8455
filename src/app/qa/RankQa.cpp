/*
 * Shows the rank board, the rating prompt and the stored data in the QA state, and journals the
 * addresses the game asks to open. The state callbacks look their objects up in the world or
 * through singletons at each call and give null when there is none. The journal is filled as
 * events happen, by a listener installed at registration.
 */
#include "app/qa/RankQa.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/QaHooks.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "platform/files/Preferences.h"
#include "platform/files/SaveStore.h"
#include "platform/services/StoreReview.h"
#include "services/PanelRating.h"
#include "ui/Rank.h"
#include "ui/RankItemPlayer.h"

namespace app {

using nlohmann::json;

namespace {
const void* const kOwner = &kOwner;  // these hooks live as long as the protocol

json TextOf(const engine::Text* text) {
    return text ? json(text->text) : json(nullptr);
}

// Gives the rank's numbers beside the texts on the player's row, so a test can compare what is
// counted with what is shown. The texts are null when the row or its label is missing.
json RankJson(const engine::World& world) {
    const ui::Rank* rank = world.FindObjectOfType<ui::Rank>(true);
    if (!rank) return nullptr;
    const ui::RankItemPlayer* player = rank->itemPlayer;
    return {{"active", rank->gameObject().activeInHierarchy()},
            {"playerRank", rank->playerRank},
            {"offsetRank", rank->offsetRank()},
            {"currentRank", rank->currentRank},
            {"shownRank", TextOf(player ? player->rank : nullptr)},
            {"shownScore", TextOf(player ? player->score : nullptr)},
            {"rowsAbove", rank->rowsAbove().size()},
            {"rowsBelow", rank->rowsBelow().size()},
            {"climbing", rank->climbing()}};
}

json RatingJson(const engine::World& world) {
    const services::PanelRating* panel = world.FindObjectOfType<services::PanelRating>(true);
    if (!panel) return nullptr;
    const bool visible = panel->gameObject().activeInHierarchy();
    return {{"visible", visible},
            {"step", visible ? json(panel->isStep2() ? 2 : 1) : json(nullptr)},
            {"_rateCount", panel->_rateCount}};
}

// Each store is null on its own when its singleton is absent.
json StoresJson() {
    const platform::Preferences* prefs = platform::Preferences::Instance();
    const platform::SaveStore* save = platform::SaveStore::Instance();
    return {{"preferences", prefs ? prefs->values() : json(nullptr)},
            {"save", save ? save->entries() : json(nullptr)}};
}
}  // namespace

void RegisterRankQa(engine::QaHooks& hooks, engine::World& world) {
    // Declared before the listener that records into it is installed.
    hooks.DeclareJournal("urls");
    platform::SetUrlListener([](const std::string& url) { engine::QaHooks::Record("urls", url); });
    hooks.AddStateField("rank", kOwner, [&world] { return RankJson(world); });
    hooks.AddStateField("rating", kOwner, [&world] { return RatingJson(world); });
    hooks.AddStateField("stores", kOwner, [] { return StoresJson(); });
}

}  // namespace app
