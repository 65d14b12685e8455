/*
 * Walks a world's UI depth first and hands down the state that objects inherit. Root canvases are
 * picked and sorted, then their subtrees are visited one after another. State is passed by value,
 * so a group affects its own object and what lies below it, but not its siblings.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/ComponentCast.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {
bool HasCanvasAbove(const GameObject& object) {
    for (const GameObject* o = object.transform().parent(); o; o = o->transform().parent())
        if (o->GetComponent<Canvas>()) return true;
    return false;
}

void Visit(GameObject& object, UiState state,
           const std::function<void(GameObject&, const UiState&)>& visit) {
    // The object's own flag is enough here: inactive parents have already ended the walk, and
    // roots were checked with activeInHierarchy.
    if (!object.activeSelf() || object.destroyed()) return;
    for (const auto& c : object.components()) {
        if (!c->enabled()) continue;
        if (const auto* group = As<const CanvasGroup>(c.get())) {
            // Nested groups multiply: 0.5 inside 0.5 draws at 0.25.
            state.alpha *= Clamp01(group->alpha);
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        } else if (const auto* widget = As<const Selectable>(c.get())) {
            state.greyed = state.greyed || !widget->interactable;
        }
    }
    if (state.alpha <= 0.f) return;
    visit(object, state);
    for (GameObject* child : object.transform().children()) Visit(*child, state, visit);
}
}  // namespace

void RootCanvases(const World& world, std::vector<Canvas*>& roots) {
    roots.clear();
    // The canvases alone, not every object of the world (an arena holds thousands).
    for (Canvas* canvas : Canvas::AllWoken()) {
        const GameObject& o = canvas->gameObject();
        if (&canvas->world() != &world || o.destroyed() || !o.activeInHierarchy()) continue;
        // Comparing with the object's first Canvas keeps an object that has two from being walked
        // twice.
        if (o.GetComponent<Canvas>() == canvas && canvas->enabled() && !HasCanvasAbove(o))
            roots.push_back(canvas);
    }
    // Creation order is unique, so a plain sort gives the one order (and needs no buffer).
    std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->order() < b->order();
    });
}

std::vector<Canvas*> RootCanvases(const World& world) {
    std::vector<Canvas*> roots;
    RootCanvases(world, roots);
    return roots;
}

void VisitUi(const World& world, const std::function<void(GameObject&, const UiState&)>& visit) {
    // One list per nesting level (a visit may walk the UI again), kept between frames.
    static std::vector<std::vector<Canvas*>> lists;
    static std::size_t depth = 0;
    // A nested walk may grow this list and move its elements, so each level moves its roots into a
    // local instead of holding a reference.
    if (lists.size() <= depth) lists.resize(depth + 1);
    struct Level {
        std::vector<Canvas*> roots;
        // Hands the storage back for reuse and lowers the depth, even if a visit throws. The
        // statics are shared, so walks must stay on one thread.
        ~Level() { lists[--depth] = std::move(roots); }
    } level{std::move(lists[depth])};
    ++depth;
    RootCanvases(world, level.roots);
    for (Canvas* canvas : level.roots) Visit(canvas->gameObject(), UiState{}, visit);
}

}  // namespace engine
