#pragma once
// The EXP bar: fills toward the next level, sparkles when it rises, and is where EXP
// light balls fly to. A per-scene single instance.
#include "core/Records.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Slider;
struct Prefab;
}  // namespace engine

namespace core {

class StageController;

class UpdateExp final : public engine::Component {
  public:
    static inline engine::Ref<UpdateExp> Instance;

    // Scene settings.
    engine::Ref<StageController> stageController;
    PlayerStatsSO* playerStats = nullptr;
    engine::GameObject* ExpPoint = nullptr;  // the anchor on the bar (a UI object)
    engine::Slider* expSlider = nullptr;     // 0..1

    engine::Vec2 pos{};  // world position of ExpPoint, refreshed every frame
    float currentExp = 0.f;
    float requiredExp = 0.f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    /// Restarts the bar for the stage now current, and logs the level-up.
    void LevelUp();

  private:
    /// playerExp / requiredExp; 0 while the requirement is not positive.
    [[nodiscard]] float Ratio() const;
    void RefreshPos();
    void SpawnSparkle();

    const engine::Prefab* expFX = nullptr;
    float defaultValue = 0.f;
};

}  // namespace core
