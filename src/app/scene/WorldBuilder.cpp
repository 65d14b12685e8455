#include "app/scene/WorldBuilder.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "app/data/GameData.h"
#include "app/scene/EnemyPrefabs.h"
#include "app/scene/UiKit.h"
#include "core/GameManager.h"
#include "core/PopupState.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Physics.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "world/EnemySpawner.h"

namespace app {

namespace {
constexpr float kViewAspect = engine::kUiReferenceWidth / engine::kUiReferenceHeight;
// The path is laid out for a view of half-height 1 and scaled by the camera's size.
constexpr float kWallWidth = 1.f;     // half-heights
constexpr float kWallHeight = 3.f;    // half-heights: taller than the view
constexpr int kWarningSortOrder = 5;  // above the HUD, below the popups

// The sign sits in the upper middle of the screen, under the boost timers and clear of
// the thumb; over the player it fades (see HudClearance).
constexpr engine::Vec2 kSignCentre{540.f, 735.f};  // reference pixels
constexpr engine::Vec2 kSignSize{300.f, 300.f};
constexpr engine::Vec2 kLabelCentre{540.f, 960.f};
constexpr engine::Vec2 kLabelSize{800.f, 130.f};
constexpr int kLabelFontSize = 96;
constexpr int kLabelOutline = 8;
constexpr engine::Color kLabelColor = engine::Color::Hex(0xffd23f);
constexpr engine::Color kInk = engine::Color::Hex(0x2b1d14);

/// Keeps the spawn points and walls just outside the view at every zoom: the camera
/// stays centred on the origin and only its size changes. While the camera glides out to
/// a bigger view they already sit outside the view it is heading for, so nothing that
/// comes in during the zoom (a wheel reward, a breakthrough, a giant) starts on screen.
class EnemyPathZoom final : public engine::Component {
  public:
    const core::PlayerStatsSO* stats = nullptr;
    std::vector<float> cameraSizeByLevel;  // the run controller's zoom table

    void OnEnable() override { Follow(); }
    void Update() override { Follow(); }

  private:
    void Follow() {
        const engine::Camera* camera = engine::Camera::main;
        if (!camera) return;
        float s = camera->orthographicSize;
        if (stats && stats->playerLevel >= 0 &&
            static_cast<std::size_t>(stats->playerLevel) < cameraSizeByLevel.size())
            s = std::max(s, cameraSizeByLevel[static_cast<std::size_t>(stats->playerLevel)]);
        transform().localScale = {s, s};
    }
};

/// Beats the sign and its label on the real clock, so it pulses while the game is frozen.
class WarningPulse final : public engine::Component {
  public:
    engine::Image* sign = nullptr;  // fades with the beat; the label stays solid

    void OnEnable() override { shownAt_ = world().realtime(); }
    void Update() override {
        constexpr double kBeatsPerSecond = 2.5;
        constexpr float kSwell = 0.12f;  // share of the size
        constexpr float kMinAlpha = 0.55f;
        const double beats = (world().realtime() - shownAt_) * kBeatsPerSecond;
        const double kTwoPi = 2.0 * static_cast<double>(engine::kPi);
        const float wave = 0.5f + 0.5f * static_cast<float>(std::sin(beats * kTwoPi));
        const float scale = 1.f + kSwell * wave;
        transform().localScale = {scale, scale};
        if (sign) sign->color.a = kMinAlpha + (1.f - kMinAlpha) * wave;
    }

  private:
    double shownAt_ = 0.0;
};

void MakeSide(engine::World& w, engine::GameObject& path, const SpawnerData& data, float side,
              const char* name, WorldRefs& refs) {
    const float x = side * (kViewAspect + data.spawnMargin);
    for (std::size_t i = 0; i < data.spawnHeights.size(); ++i) {
        engine::GameObject& point = w.CreateObject(name + std::to_string(i), &path);
        point.transform().localPosition = {x, data.spawnHeights[i]};
        refs.spawnPoints.push_back(&point);
    }
}

void MakeWall(engine::World& w, engine::GameObject& path, const SpawnerData& data, float side,
              const char* name) {
    engine::GameObject& wall = w.CreateObject(name, &path);
    wall.tag = "Wall";
    wall.layer = engine::layers::kWall;
    wall.transform().localPosition = {side * (kViewAspect + data.wallMargin + kWallWidth * 0.5f),
                                      0.f};
    wall.AddComponent<engine::BoxCollider2D>().size = {kWallWidth, kWallHeight};
}

engine::GameObject& MakeWarningSign(engine::World& w) {
    engine::GameObject& canvas = w.CreateObject("Warning");
    canvas.AddComponent<engine::RectTransform>().StretchToParent();
    canvas.AddComponent<engine::Canvas>().sortOrder = kWarningSortOrder;
    engine::GameObject& sign = w.CreateObject("WarningSign", &canvas, false);
    sign.AddComponent<engine::RectTransform>().StretchToParent();
    engine::GameObject& picture = ui_kit::Box(w, sign, "Sign", kSignCentre, kSignSize);
    engine::Image& image = ui_kit::Picture(picture, "warning_sign");
    engine::GameObject& label = ui_kit::Box(w, sign, "Label", kLabelCentre, kLabelSize);
    auto& text = label.AddComponent<engine::Text>();
    text.text = "WARNING!";
    text.fontSize = kLabelFontSize;
    text.color = kLabelColor;
    text.outlineColor = kInk;
    text.outlineWidth = kLabelOutline;
    sign.AddComponent<WarningPulse>().sign = &image;
    return sign;
}
}  // namespace

WorldRefs BuildWorld(engine::World& w, const SpawnerData& data,
                     const std::vector<float>& cameraSizeByLevel, const core::PlayerStatsSO& stats) {
    WorldRefs refs;
    engine::GameObject& path = w.CreateObject("EnemyPath", nullptr, false);
    MakeSide(w, path, data, -1.f, "SpawnLeft", refs);
    MakeSide(w, path, data, 1.f, "SpawnRight", refs);
    MakeWall(w, path, data, -1.f, "EnemyWallLeft");
    MakeWall(w, path, data, 1.f, "EnemyWallRight");
    auto& zoom = path.AddComponent<EnemyPathZoom>();
    zoom.stats = &stats;
    zoom.cameraSizeByLevel = cameraSizeByLevel;
    path.SetActive(true);
    refs.warningSign = &MakeWarningSign(w);
    return refs;
}

void ConnectSpawner(world::EnemySpawner& spawner, const WorldRefs& refs, const GameData& data,
                    core::GameManager& game, core::PopupState& popups,
                    const core::PlayerStatsSO& stats) {
    spawner.PopupWarning = refs.warningSign;
    spawner.popupManager = &popups;
    spawner.playerStats = &stats;
    spawner.gameManager = &game;
    spawner.enemyPrefabs = MakeEnemyPrefabs(spawner.world().resources(), data);
    spawner.listSpawnPoint = refs.spawnPoints;
    spawner.table = data.spawner.table;
}

}  // namespace app
