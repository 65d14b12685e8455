/*
 * Keeps one shared list of enabled areas and finds new overlaps by comparing screen boxes.
 * OnEnable adds an area and Leave takes it out. In LateUpdate an area with a handler tests the
 * others in its World and calls the handler for those whose ids were not in touching_, the result
 * of its previous scan.
 */
#include "ui/UiTriggerArea.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"

namespace ui {

namespace {
// Every enabled area of every World; listeners filter by their own World.
std::vector<UiTriggerArea*>& Areas() {
    static std::vector<UiTriggerArea*> areas;
    return areas;
}

[[nodiscard]] bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    // Strict comparisons: spans 0..10 and 10..20 do not overlap, since 10 < 10 is false.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
}  // namespace

void UiTriggerArea::OnEnable() {
    Areas().push_back(this);
}

void UiTriggerArea::OnDisable() {
    Leave();
}

void UiTriggerArea::OnDestroy() {
    Leave();
}

void UiTriggerArea::Leave() {
    std::erase(Areas(), this);
    // Forgotten so that whatever still overlaps is reported afresh once this area is enabled
    // again.
    touching_.clear();
}

void UiTriggerArea::LateUpdate() {
    if (!onEnter) return;
    const engine::Rect mine = engine::RectTransform::RectOf(gameObject());
    std::vector<engine::GameObject*> entered;
    std::unordered_set<std::uint64_t> now;
    for (UiTriggerArea* area : Areas()) {
        engine::GameObject& other = area->gameObject();
        if (area == this || &other.world() != &world() || other.destroyed()) continue;
        if (!Overlap(mine, engine::RectTransform::RectOf(other))) continue;
        now.insert(other.id());
        if (!touching_.contains(other.id())) entered.push_back(&other);
    }
    // Stored before the handlers run: one that disables this area clears the set, and a later
    // assignment would undo that.
    touching_ = std::move(now);
    // Reported after the scan: a handler may switch areas on or off.
    for (engine::GameObject* other : entered) onEnter(*other);
}

}  // namespace ui
