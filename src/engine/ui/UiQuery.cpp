/*
 * Describes the visible UI as plain data by walking it in draw order. The results are copies, so
 * they outlive changes to the UI but do not follow them. Lookup by name uses the same walk and so
 * cannot find hidden objects.
 */
#include "engine/ui/UiQuery.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {
template <class T>
const T* Enabled(const GameObject& o) {
    const T* c = o.GetComponent<T>();
    // A disabled component is treated as absent, so its object is reported as the next kind that
    // fits.
    return c && c->enabled() ? c : nullptr;
}

std::string KindOf(const GameObject& o) {
    // The order decides the kind: a button that carries its own Image is a "button", not an
    // "image".
    if (o.GetComponent<Canvas>()) return "canvas";
    if (Enabled<Button>(o)) return "button";
    if (Enabled<Slider>(o)) return "slider";
    if (Enabled<Text>(o)) return "text";
    if (Enabled<Image>(o) && o.transform().children().empty()) return "image";
    return "panel";
}

std::string LabelOf(const GameObject& o) {
    if (const Text* own = Enabled<Text>(o)) return own->text;
    const auto* label = o.GetComponentInChildren<Text>();
    return label ? label->text : std::string();
}

UiElementInfo Describe(const GameObject& o, const UiState& state) {
    UiElementInfo info{o.name(), KindOf(o), {}, false, RectTransform::RectOf(o)};
    if (info.kind == "text" || info.kind == "button" || info.kind == "slider")
        info.text = LabelOf(o);
    if (const Selectable* widget = Enabled<Selectable>(o))
        info.interactable = widget->interactable && state.blocksRaycasts && !state.greyed;
    return info;
}
}  // namespace

std::vector<UiElementInfo> CollectUi(const World& world) {
    std::vector<UiElementInfo> out;
    VisitUi(world, [&](GameObject& o, const UiState& state) {
        if (!o.name().empty()) out.push_back(Describe(o, state));
    });
    return out;
}

std::optional<Rect> FindUiRect(const World& world, std::string_view name) {
    std::optional<Rect> found;
    VisitUi(world, [&](GameObject& o, const UiState&) {
        // The walk cannot be stopped early, so this check keeps the first match from being
        // replaced.
        if (!found && o.name() == name) found = RectTransform::RectOf(o);
    });
    return found;
}

}  // namespace engine
