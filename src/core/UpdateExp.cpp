/*
 * Mirrors the player's EXP onto a slider as a share of the current requirement. Update only ever
 * raises the slider; LevelUp is what drops it back. LevelUp copies the requirement from the stage
 * controller, so the stage must already have moved on when it is called. Each rise also schedules
 * a sparkle, placed on the same anchor that RefreshPos tracks in world space.
 */
#include "core/UpdateExp.h"

#include <string>

#include "core/ServiceRequests.h"
#include "core/StageController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace core {

namespace {
constexpr float kSparkleDelaySeconds = 0.6f;
}  // namespace

void UpdateExp::Awake() {
    if (Instance && Instance != this) {
        engine::log::Warning("UpdateExp: a second EXP bar was created; the first one stays live");
        return;
    }
    Instance = this;
}

void UpdateExp::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void UpdateExp::Start() {
    currentExp = static_cast<float>(playerStats->playerExp);
    // Copied once, so the stage table's Awake must have filled it by now; later changes arrive
    // through LevelUp.
    requiredExp = static_cast<float>(stageController->requiredExp);
    expSlider->SetValue(Ratio());
    defaultValue = 0.f;
    expFX = world().resources().Load("Exp");
}

void UpdateExp::Update() {
    RefreshPos();
    currentExp = static_cast<float>(playerStats->playerExp);
    const float ratio = Ratio();
    // At 3 of 10 EXP the ratio is 0.3, so a slider at 0.2 rises and a sparkle follows 0.6 seconds
    // later.
    if (expSlider->value() < ratio) {
        expSlider->SetValue(ratio);
        Invoke(
            "ExpSparkle", [this] { SpawnSparkle(); }, kSparkleDelaySeconds);
    }
}

void UpdateExp::LevelUp() {
    // EXP left over after the level-up lifts the bar again in the next Update.
    expSlider->SetValue(defaultValue);
    requiredExp = static_cast<float>(stageController->requiredExp);
    currentExp = defaultValue;
    const std::string shownLevel = std::to_string(playerStats->playerLevel + 1);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->LogLevelUpEvent(shownLevel);
    engine::log::Info("Level Up :" + shownLevel);
}

float UpdateExp::Ratio() const {
    if (requiredExp <= 0.f) return 0.f;
    return static_cast<float>(playerStats->playerExp) / requiredExp;
}

void UpdateExp::RefreshPos() {
    // Without an anchor or a camera, pos keeps its last value.
    if (!ExpPoint || !engine::Camera::main) return;
    const engine::Vec2 screen = engine::RectTransform::RectOf(*ExpPoint).Center();
    pos = engine::Camera::main->ScreenToWorld(screen);
}

void UpdateExp::SpawnSparkle() {
    if (!expFX) return;
    engine::GameObject& sparkle = world().Instantiate(*expFX, pos, 0.f, &gameObject());
    // The sparkle is UI under the bar: put its box where the anchor point is on screen.
    auto* box = sparkle.GetComponent<engine::RectTransform>();
    if (!box || !ExpPoint) return;
    const auto bar = engine::RectTransform::SpaceOf(gameObject());
    const engine::Vec2 point = engine::RectTransform::RectOf(*ExpPoint).Center();
    // Equal anchors make anchoredPosition a plain offset. It is in the bar's own units, hence the
    // division by scale: origin 100, scale 2 and point 300 give 100.
    box->anchorMin = box->anchorMax = engine::Vec2{0.f, 0.f};
    box->anchoredPosition = {(point.x - bar.origin.x) / bar.scale.x,
                             (point.y - bar.origin.y) / bar.scale.y};
}

}  // namespace core
