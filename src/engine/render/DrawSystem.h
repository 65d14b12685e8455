#pragma once
// Draws one frame of a World: the world sprites through the main camera, then the UI.
namespace engine {

class World;
class Renderer;

/// Clears with the main camera's background (black without a camera), draws the active,
/// enabled SpriteRenderers ordered by (sortingOrder, creation order), arranges the
/// LayoutGroups, then draws every root Canvas by sortOrder in hierarchy order. Call it
/// from the World's draw hook; presenting (or saving a screenshot) is up to the caller.
void DrawFrame(World& world, Renderer& renderer);

}  // namespace engine
