/*
 * Places its object at the main camera's position plus its share of the view's half extents, and
 * leaves it alone when there is no camera.
 */
#include "app/scene/ViewEdgePoint.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"

namespace app {

void ViewEdgePoint::Follow() {
    const engine::Camera* camera = engine::Camera::main;
    if (!camera) return;
    const engine::Vec2 half = camera->halfExtents();
    transform().SetPosition(camera->transform().position() +
                            engine::Vec2{share_.x * half.x, share_.y * half.y});
}

}  // namespace app
