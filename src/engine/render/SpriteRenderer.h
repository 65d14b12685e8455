#pragma once
// A picture drawn in the world at its object's position, rotation and scale.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Renderer;
class Camera;

/// Drawn centred on the object's world position; its world size is the picture's pixel
/// size / pixelsPerUnit times the object's lossyScale (a negative scale mirrors it).
/// Sprites draw in ascending sortingOrder, then in the order they were created.
class SpriteRenderer : public Component {
  public:
    /// Name of an Art picture; change it to swap the picture. Empty draws nothing.
    std::string picture;
    bool flipX = false;
    /// Multiplies the picture's colour; its alpha fades it.
    Color color = Color::White();
    int sortingOrder = 0;
    float pixelsPerUnit = 100.f;

    /// Size in world units with the object's scale applied (zero for an unknown picture).
    [[nodiscard]] Vec2 worldSize() const;
    void Draw(Renderer& renderer, const Camera& camera) const;
};

}  // namespace engine
