#pragma once
// Read-only views of the UI for the QA control protocol.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

class World;

struct UiElementInfo {
    std::string name;
    /// "canvas", "button", "slider", "text", "image" (an Image without children) or
    /// "panel" (any other UI object: a box with children or without a graphic).
    std::string kind;
    /// A text's own text; for a button or slider the text of its first label below it.
    std::string text;
    /// Buttons and sliders: interactable and reachable by the pointer; false otherwise.
    bool interactable = false;
    Rect rect;  // on screen, reference pixels
};

/// Every active, named, visible (not under an alpha-0 group) UI object under a root
/// canvas, in draw order.
[[nodiscard]] std::vector<UiElementInfo> CollectUi(const World& world);
/// The screen box of the first such element with this name (in draw order).
[[nodiscard]] std::optional<Rect> FindUiRect(const World& world, std::string_view name);

}  // namespace engine
