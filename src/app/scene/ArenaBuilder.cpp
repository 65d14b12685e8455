#include "app/scene/ArenaBuilder.h"

#include <array>
#include <string>

#include "app/content/art/BackgroundArt.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Physics.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "player/BGChange.h"

namespace app {

namespace {
constexpr auto kBackgroundPixelsTall = static_cast<float>(kBackgroundHeightPx);
constexpr float kPixelsPerUnit = 100.f;
constexpr int kBackgroundOrder = -100;
constexpr std::array<const char*, 4> kBackgrounds{"bg_meadow", "bg_desert", "bg_swamp",
                                                  "bg_volcano"};

constexpr float kViewAspect = engine::kUiReferenceWidth / engine::kUiReferenceHeight;
/// The walls start this share of the view's half-width out from the middle. The biggest
/// dinosaur's centre stops about 75 % of the way out at the widest view (its collider
/// meets the border), the smallest's about 80 % at the opening view, so both get in.
constexpr float kWallInnerShare = 0.71f;
constexpr float kWallOverhang = 1.f;   // world units past the edge, at the widest view
constexpr float kWallOverreach = 2.f;  // extra height beyond the view, world units

/// Keeps the wall zones in step with the camera: they are laid out for the widest view
/// and scaled down with it, so at every zoom they sit at the same share of the screen.
class FlipWallZoom final : public engine::Component {
  public:
    explicit FlipWallZoom(float widestSize) : widestSize_(widestSize) {}
    void OnEnable() override { Follow(); }
    void Update() override { Follow(); }

  private:
    void Follow() {
        const engine::Camera* camera = engine::Camera::main;
        if (!camera || widestSize_ <= 0.f) return;
        const float s = camera->orthographicSize / widestSize_;
        transform().localScale = {s, s};
    }
    float widestSize_;
};

void MakeBackground(engine::World& world, float widestCameraSize) {
    engine::GameObject& bg = world.CreateObject("Background", nullptr, false);
    const float scale = 2.f * widestCameraSize / (kBackgroundPixelsTall / kPixelsPerUnit);
    bg.transform().localScale = {scale, scale};
    auto& sprite = bg.AddComponent<engine::SpriteRenderer>();
    sprite.picture = kBackgrounds.front();  // until the draw at start
    sprite.sortingOrder = kBackgroundOrder;
    auto& change = bg.AddComponent<player::BGChange>();
    change.sprites.assign(kBackgrounds.begin(), kBackgrounds.end());
    bg.SetActive(true);
}

void MakeFlipWalls(engine::World& world, float widestCameraSize) {
    engine::GameObject& walls = world.CreateObject("FlipWalls", nullptr, false);
    walls.AddComponent<FlipWallZoom>(widestCameraSize);
    const float halfWidth = widestCameraSize * kViewAspect;
    const float inner = halfWidth * kWallInnerShare;
    const float width = halfWidth + kWallOverhang - inner;
    const float height = 2.f * widestCameraSize + kWallOverreach;
    constexpr std::array<std::pair<const char*, float>, 2> kSides{
        {{"FlipWallLeft", -1.f}, {"FlipWallRight", 1.f}}};
    for (const auto& [name, side] : kSides) {
        engine::GameObject& wall = world.CreateObject(name, &walls);
        wall.layer = engine::layers::kFlipWall;
        wall.transform().localPosition = {side * (inner + width * 0.5f), 0.f};
        wall.AddComponent<engine::BoxCollider2D>().size = {width, height};
    }
    walls.SetActive(true);
}
}  // namespace

void BuildArena(engine::World& world, float widestCameraSize) {
    MakeBackground(world, widestCameraSize);
    MakeFlipWalls(world, widestCameraSize);
}

}  // namespace app
