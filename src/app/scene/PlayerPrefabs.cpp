#include "app/scene/PlayerPrefabs.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "app/GameData.h"
#include "app/art/UiSkinArt.h"
#include "core/GetPlayerStats.h"
#include "core/Records.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Physics.h"
#include "engine/Prefab.h"
#include "engine/World.h"
#include "engine/render/Art.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/TouchDrag.h"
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
constexpr std::uint8_t kSolidAlpha = 100;  // pixels above this count as the figure

// The health bar, in shares of the dinosaur's height so it reads the same at every zoom.
constexpr float kHeartShare = 0.24f;      // one heart's width
constexpr float kHeartPitch = 1.08f;      // centre to centre, in heart widths
constexpr Vec2 kPlateHearts{3.5f, 1.3f};  // the plate behind them, in heart widths
constexpr float kBarGap = 0.75f;          // head to bar centre, in heart widths
constexpr float kHeartPixels = 128.f;
constexpr int kPlatePxWide = 360;
constexpr int kPlatePxTall = 134;
constexpr std::array<const char*, 3> kPipNames{"Health1", "Health2", "Health3"};

/// What the next instances are built with; set by every MakePlayerPrefabs call.
struct SceneRefs {
    const GameData* data = nullptr;
    core::PlayerStatsSO* stats = nullptr;
    player::JoystickController* joystick = nullptr;
};
SceneRefs& Refs() {
    static SceneRefs refs;
    return refs;
}

[[nodiscard]] std::string DinoPicture(int level) {
    return "dino_" + std::to_string(level);
}

/// Rows of transparent space above the figure in a picture (0 when it cannot be read):
/// the species differ a lot in height and the health bar should sit on the head.
[[nodiscard]] int FigureTopPx(const std::string& picture) {
    static std::map<std::string, int, std::less<>> memo;
    if (const auto it = memo.find(picture); it != memo.end()) return it->second;
    int top = 0;
    const SDL_Surface* s = engine::Art::Surface(picture);
    if (s && s->format->format == SDL_PIXELFORMAT_ARGB8888) {
        top = s->h;
        for (int y = 0; y < s->h && top == s->h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x)
                if ((row[x] >> 24) > kSolidAlpha) {
                    top = y;
                    break;
                }
        }
        if (top == s->h) top = 0;
    }
    memo.emplace(picture, top);
    return top;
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
GameObject& BuildHealthBar(GameObject& root, float heartWidth, float y,
                           player::PlayerController& controller) {
    const Vec2 plate = kPlateHearts * heartWidth;
    GameObject& bar =
        AddSprite(root, "HealthBar", UiSkinName(UiSkin::BarBack, kPlatePxWide, kPlatePxTall),
                  kPlayerHealthOrder, kPlatePxWide / plate.x);
    bar.transform().localPosition = {0.f, y};
    bar.AddComponent<player::HealthBarShake>();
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

void BuildPlayer(GameObject& o, int level) {
    const SceneRefs& refs = Refs();
    const PlayerLevelData& look = refs.data->players[static_cast<std::size_t>(level)];
    o.tag = "Player";
    o.layer = engine::layers::kPlayer;
    o.AddComponent<engine::Rigidbody2D>();
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    box.size = look.collider;
    o.AddComponent<core::GetPlayerStats>(refs.stats);
    o.AddComponent<player::PlayerManager>().playerStats = refs.stats;
    auto& controller = o.AddComponent<player::PlayerController>();
    auto& movement = o.AddComponent<player::PlayerMovement>();
    movement.playerSpeed = look.playerSpeed;
    movement.movementJoystick = refs.joystick;
    auto& border = o.AddComponent<player::ScreenBorder>();
    border.boxCollider = &box;
    border.playerStatsSO = refs.stats;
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

    const float heartWidth = kHeartShare * look.height;
    const float head =
        feet + (kFeetLinePx - static_cast<float>(FigureTopPx(picture))) / kPixelsPerUnit * scale;
    BuildHealthBar(o, heartWidth, head + kBarGap * heartWidth, controller);
}
}  // namespace

std::vector<const engine::Prefab*> MakePlayerPrefabs(const GameData& data,
                                                     core::PlayerStatsSO& stats,
                                                     player::JoystickController* joystick) {
    static std::array<engine::Prefab, core::kLevelCount> prefabs;
    Refs() = {&data, &stats, joystick};
    std::vector<const engine::Prefab*> list;
    for (int level = 0; level < core::kLevelCount; ++level) {
        engine::Prefab& p = prefabs[static_cast<std::size_t>(level)];
        if (!p.build) {
            p.name = "Player_" + std::to_string(level);
            p.build = [level](GameObject& o) { BuildPlayer(o, level); };
        }
        list.push_back(&p);
    }
    return list;
}

}  // namespace app
