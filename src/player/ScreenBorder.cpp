#include "player/ScreenBorder.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/render/Camera.h"

namespace player {

namespace {
// Until the first LateUpdate reads the level's margin.
constexpr float kStartMargin = 1.f;
}  // namespace

float ScreenBorder::BottomMargin(std::int32_t level, float current) const {
    if (level < 0 || static_cast<std::size_t>(level) >= bottomMarginByLevel.size()) return current;
    return bottomMarginByLevel[static_cast<std::size_t>(level)];
}

void ScreenBorder::Start() {
    static_cast<void>(RefreshBounds());
    const engine::Vec2 scale = transform().lossyScale();
    const engine::Vec2 box = boxCollider ? boxCollider->size : engine::Vec2{};
    const engine::Vec2 size{std::abs(box.x * scale.x), std::abs(box.y * scale.y)};
    const auto divisor = static_cast<float>(_divideNumber);
    _objectHeight = size.y / divisor;
    _objectWidth = size.x / divisor;
    offSet = kStartMargin;
}

void ScreenBorder::LateUpdate() {
    if (playerStatsSO) offSet = BottomMargin(playerStatsSO->playerLevel, offSet);
    if (!RefreshBounds()) return;  // nothing to stay inside without a camera
    engine::Vec2 p = transform().position() - viewCentre_;
    // Upper bound first, lower bound last: the lower one wins when the view is too small.
    p.x = std::min(p.x, screenBounds.x - _objectWidth);
    p.x = std::max(p.x, _objectWidth - screenBounds.x);
    p.y = std::min(p.y, screenBounds.y - _objectHeight);
    p.y = std::max(p.y, _objectHeight - screenBounds.y + offSet);
    transform().SetPosition(p + viewCentre_);
}

bool ScreenBorder::RefreshBounds() {
    const engine::Camera* camera = engine::Camera::main;
    if (!camera) return false;
    screenBounds = camera->halfExtents();
    viewCentre_ = camera->transform().position();
    return true;
}

}  // namespace player
