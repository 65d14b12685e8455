#include "app/scene/PlayerPrefabs.h"

#include <SDL.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "app/data/GameData.h"
#include "app/content/art/PlayerRingArt.h"
#include "app/content/art/UiSkinArt.h"
#include "app/scene/FigureTop.h"
#include "app/scene/RunTuning.h"
#include "core/GetPlayerStats.h"
#include "core/Records.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Physics.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/packages/TouchDrag.h"
#include "player/DinoLook.h"
#include "player/DinoShake.h"
#include "player/HealthBarShake.h"
#include "player/PlayerController.h"
#include "player/PlayerManager.h"
#include "player/PlayerMovement.h"
#include "player/ScreenBorder.h"

namespace app {

namespace {
using engine::GameObject;
using engine::Vec2;

// The dinosaur pictures: 320 px square at 100 px per unit, feet on the line y = 300.
constexpr float kPicturePixels = 320.f;
constexpr float kPixelsPerUnit = 100.f;
constexpr float kFeetLinePx = 300.f;

// The health bar, in shares of the dinosaur's height so it reads the same at every zoom.
constexpr float kHeartShare = 0.24f;      // one heart's width
constexpr float kHeartPitch = 1.08f;      // centre to centre, in heart widths
constexpr Vec2 kPlateHearts{3.5f, 1.3f};  // the plate behind them, in heart widths
constexpr float kBarGap = 0.75f;          // head to bar centre, in heart widths
constexpr float kHeartPixels = 128.f;
constexpr int kPlatePxWide = 360;
constexpr int kPlatePxTall = 134;
// The ground ring: under every enemy, as wide as this share of the collider.
constexpr int kPlayerRingOrder = 5;
constexpr float kRingShareOfCollider = 1.5f;
constexpr std::array<const char*, 3> kPipNames{"Health1", "Health2", "Health3"};

/// What the instances are built with: the scene build that registered the templates.
struct SceneRefs {
    const GameData* data = nullptr;
    core::PlayerStatsSO* stats = nullptr;
    player::JoystickController* joystick = nullptr;
};

[[nodiscard]] std::string DinoPicture(int level) {
    return "dino_" + std::to_string(level);
}

/// Keeps the halo facing the way its dinosaur faces: the facing mirrors the dinosaur's
/// picture only, and the halo of an unmirrored silhouette would stick out the wrong side.
/// As the dinosaur's child it already follows its bob, breath and shake.
class GlowFacing final : public engine::Component {
  public:
    void Start() override {
        glow_ = gameObject().GetComponent<engine::SpriteRenderer>();
        const GameObject* parent = transform().parent();
        dino_ = parent ? parent->GetComponent<engine::SpriteRenderer>() : nullptr;
    }
    void LateUpdate() override {
        if (glow_ && dino_) glow_->flipX = dino_->flipX;
    }

  private:
    engine::SpriteRenderer* glow_ = nullptr;
    const engine::SpriteRenderer* dino_ = nullptr;
};

/// Breathes the ring under the player's feet on the real clock, so it shows even while the
/// game is frozen.
class RingPulse final : public engine::Component {
  public:
    void Start() override { rest_ = transform().localScale; }
    void LateUpdate() override {
        constexpr double kPerSecond = 1.2;
        constexpr float kSwell = 0.08f;
        const double turns = world().realtime() * kPerSecond;
        const float wave = 0.5f + 0.5f * static_cast<float>(std::sin(turns * 2.0 * engine::kPi));
        transform().localScale = rest_ * (1.f + kSwell * wave);
    }

  private:
    Vec2 rest_{1.f, 1.f};
};

/// Keeps the hearts on screen: the border lets the head reach the top edge, so when the
/// bar would leave the view over the head it hangs under the feet instead.
class HealthBarInView final : public engine::Component {
  public:
    float overHead = 0.f;   // local y of the bar's centre above the head
    float underFeet = 0.f;  // and below the feet
    float halfHeight = 0.f;

    void LateUpdate() override {
        const engine::Camera* camera = engine::Camera::main;
        const GameObject* player = transform().parent();
        if (!camera || !player) return;
        const float viewTop = camera->transform().position().y + camera->orthographicSize;
        const bool fits = player->transform().position().y + overHead + halfHeight <= viewTop;
        transform().localPosition.y = fits ? overHead : underFeet;
    }
};

GameObject& AddSprite(GameObject& parent, const char* name, const std::string& picture, int order,
                      float pixelsPerUnit = kPixelsPerUnit) {
    GameObject& o = parent.world().CreateObject(name, &parent);
    auto& sprite = o.AddComponent<engine::SpriteRenderer>();
    sprite.picture = picture;
    sprite.sortingOrder = order;
    sprite.pixelsPerUnit = pixelsPerUnit;
    return o;
}

/// Hearts on a dark plate, with empty hearts under the pips so a lost one shows.
GameObject& BuildHealthBar(GameObject& root, float heartWidth, float y, float feet,
                           player::PlayerController& controller) {
    const Vec2 plate = kPlateHearts * heartWidth;
    GameObject& bar =
        AddSprite(root, "HealthBar", UiSkinName(UiSkin::BarBack, kPlatePxWide, kPlatePxTall),
                  kPlayerHealthOrder, kPlatePxWide / plate.x);
    bar.transform().localPosition = {0.f, y};
    bar.AddComponent<player::HealthBarShake>();
    auto& inView = bar.AddComponent<HealthBarInView>();
    inView.overHead = y;
    inView.halfHeight = plate.y * 0.5f;
    inView.underFeet = feet - kBarGap * heartWidth;
    const float ppu = kHeartPixels / heartWidth;
    for (std::size_t i = 0; i < kPipNames.size(); ++i) {
        const float x = (static_cast<float>(i) - 1.f) * kHeartPitch * heartWidth;
        GameObject& slot = AddSprite(bar, "Slot", "icon_heart_empty", kPlayerHealthOrder + 1, ppu);
        slot.transform().localPosition = {x, 0.f};
        GameObject& pip = AddSprite(bar, kPipNames[i], "icon_heart", kPlayerHealthOrder + 2, ppu);
        pip.transform().localPosition = {x, 0.f};
        if (i == 1) controller.p_Health_2 = &pip;
        if (i == 2) controller.p_Health_3 = &pip;
    }
    return bar;
}

void BuildPlayer(GameObject& o, const SceneRefs& refs, int level) {
    const PlayerLevelData& look = refs.data->players[static_cast<std::size_t>(level)];
    o.tag = "Player";
    o.layer = engine::layers::kPlayer;
    o.AddComponent<engine::Rigidbody2D>();
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    box.size = look.collider;
    o.AddComponent<core::GetPlayerStats>(refs.stats);
    auto& manager = o.AddComponent<player::PlayerManager>();
    manager.playerStats = refs.stats;
    TunePlayer(manager, *refs.data);
    auto& controller = o.AddComponent<player::PlayerController>();
    auto& movement = o.AddComponent<player::PlayerMovement>();
    movement.playerSpeed = look.playerSpeed;
    movement.movementJoystick = refs.joystick;
    auto& border = o.AddComponent<player::ScreenBorder>();
    border.boxCollider = &box;
    border.playerStatsSO = refs.stats;
    TuneBorder(border, *refs.data);
    o.AddComponent<platform::TouchDrag>().dragEnabled = false;  // the joystick steers
    o.AddComponent<engine::Animator>();

    // Same scale as the enemy of this level, so the player can judge who it may eat.
    const float scale = look.height / (kPicturePixels / kPixelsPerUnit);
    const float feet = -look.collider.y * 0.5f;
    const Vec2 pictureAt{0.f,
                         feet + (kFeetLinePx - kPicturePixels * 0.5f) / kPixelsPerUnit * scale};
    const std::string picture = DinoPicture(level);
    GameObject& dino = AddSprite(o, "Dino", picture, kPlayerDinoOrder);
    dino.transform().localPosition = pictureAt;
    dino.transform().localScale = {scale, scale};
    dino.AddComponent<player::DinoShake>();
    dino.AddComponent<player::DinoLook>().level = level;
    border.spriteRenderer = dino.GetComponent<engine::SpriteRenderer>();
    AddSprite(dino, "Glow", picture + "_glow", kPlayerGlowOrder).AddComponent<GlowFacing>();
    const float ringWide = look.collider.x * kRingShareOfCollider;
    GameObject& ring = AddSprite(o, "Ring", "player_ring", kPlayerRingOrder,
                                 static_cast<float>(kPlayerRingPxWide) / ringWide);
    ring.transform().localPosition = {0.f, feet};
    ring.AddComponent<RingPulse>();

    const float heartWidth = kHeartShare * look.height;
    const float head =
        feet + (kFeetLinePx - static_cast<float>(FigureTopPx(picture))) / kPixelsPerUnit * scale;
    BuildHealthBar(o, heartWidth, head + kBarGap * heartWidth, feet, controller);
}
}  // namespace

std::vector<const engine::Prefab*> MakePlayerPrefabs(engine::Resources& resources,
                                                     const GameData& data,
                                                     core::PlayerStatsSO& stats,
                                                     player::JoystickController* joystick) {
    const SceneRefs refs{&data, &stats, joystick};
    std::vector<const engine::Prefab*> list;
    for (int level = 0; level < core::kLevelCount; ++level)
        list.push_back(
            &resources.Register({"Player_" + std::to_string(level),
                                 [refs, level](GameObject& o) { BuildPlayer(o, refs, level); }}));
    return list;
}

}  // namespace app
