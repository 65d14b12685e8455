#include "app/SceneFlow.h"

#include <algorithm>
#include <cmath>

#include "app/Scenes.h"
#include "engine/GameObject.h"
#include "engine/Operations.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace app {

void SceneFlow::Awake() {
    engine::World& w = world();
    w.operations().Register("SceneFlow.Play", this, [&w] { w.scenes().LoadScene(kGameScene); });
    w.operations().Register("SceneFlow.Menu", this, [&w] { w.scenes().LoadScene(kMenuScene); });
}

void LoadingBar::Start() {
    StartCoroutine(Fill(), "Fill");
}

engine::Routine LoadingBar::Fill() {
    const double start = world().realtime();
    while (world().realtime() - start < seconds) {
        if (fill) fill->fillAmount = static_cast<float>((world().realtime() - start) / seconds);
        co_await engine::NextFrame{};
    }
    if (fill) fill->fillAmount = 1.f;
    world().scenes().LoadScene(kMenuScene);
}

void PlaceholderWalker::Update() {
    constexpr float kBobRate = 9.f;      // radians per second
    constexpr float kBobAmount = 0.04f;  // share of the scale
    engine::Transform& t = transform();
    const float dt = world().deltaTime();
    engine::Vec2 p = t.position();
    p.x += direction_ * speed * dt;
    if (std::abs(p.x) > halfRange) direction_ = p.x > 0.f ? -1.f : 1.f;
    p.x = std::clamp(p.x, -halfRange, halfRange);
    t.SetPosition(p);
    phase_ += dt * kBobRate;
    const float bob = 1.f + kBobAmount * std::sin(phase_);
    t.localScale = {t.localScale.x, std::abs(t.localScale.x) * bob};
    if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>())
        sprite->flipX = direction_ < 0.f;
}

}  // namespace app
