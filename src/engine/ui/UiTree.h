#pragma once
// Walks the UI in draw order; shared by drawing, pointer routing and the UI queries.
#include <functional>
#include <vector>

namespace engine {

class World;
class GameObject;
class Canvas;

/// What a UI object inherits from the objects above it.
struct UiState {
    float alpha = 1.f;           // product of the CanvasGroup alphas
    bool blocksRaycasts = true;  // false under a CanvasGroup that lets events through
    bool greyed = false;         // under (or on) a widget that is not interactable
};

/// Active, enabled canvases with no canvas above them, in draw order (sortOrder, then
/// creation order).
[[nodiscard]] std::vector<Canvas*> RootCanvases(const World& world);
/// The same into `out` (cleared first), which keeps its storage.
void RootCanvases(const World& world, std::vector<Canvas*>& out);

/// Calls visit for every active object of every root canvas in draw order (a parent
/// before its children, earlier siblings first). Subtrees at alpha 0 are skipped.
void VisitUi(const World& world, const std::function<void(GameObject&, const UiState&)>& visit);

}  // namespace engine
