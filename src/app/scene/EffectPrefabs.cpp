#include "app/scene/EffectPrefabs.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "app/scene/EffectJournal.h"
#include "app/scene/LightBallTrail.h"
#include "core/fx/TimedEffect.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "world/Fx_lightball.h"

namespace app {

namespace {
using core::TimedEffect;
using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::Vec2;

/// An effect picture and its width in pixels (see DefineEffectArt).
struct Pic {
    const char* name;
    float widthPx;
};
constexpr Pic kFlash{"fx_flash", 256.f};
constexpr Pic kRing{"fx_ring", 256.f};
constexpr Pic kSparkle{"fx_sparkle", 96.f};
constexpr Pic kStar{"fx_star", 96.f};
constexpr Pic kShard{"fx_shard", 64.f};
constexpr Pic kPuff{"fx_puff", 128.f};
constexpr Pic kBombRing{"fx_bomb_ring", 256.f};
constexpr Pic kBombCore{"fx_bomb_core", 256.f};
constexpr Pic kOrb{"fx_lightball", 96.f};
constexpr Pic kTrail{"fx_lightball_trail", 192.f};

constexpr Color kPaleGold = Color::Hex(0xfff1b8);
constexpr Color kGold = Color::Hex(0xffd34d);
constexpr Color kWarmWhite = Color::Hex(0xfff6e0);

/// Effects at the player are sized for the opening view; they grow with the zoom-out
/// so they keep their size on screen as the dinosaur (and the view) grows.
constexpr float kDesignCameraSize = 4.f;  // world units of visible half-height
constexpr float kFullTurn = 360.f;        // degrees

[[nodiscard]] float ViewScale() {
    const engine::Camera* camera = engine::Camera::main;
    return camera ? camera->orthographicSize / kDesignCameraSize : 1.f;
}

[[nodiscard]] Vec2 Direction(float degrees) {
    const float r = degrees * engine::kPi / (kFullTurn / 2.f);
    return {std::cos(r), std::sin(r)};
}

GameObject& Sprite(GameObject& parent, const std::string& name, Pic pic, float widthUnits,
                   int order, Vec2 at = {}, Color tint = Color::White()) {
    GameObject& o = parent.world().CreateObject(name, &parent);
    o.transform().localPosition = at;
    auto& sprite = o.AddComponent<engine::SpriteRenderer>();
    sprite.picture = pic.name;
    sprite.pixelsPerUnit = pic.widthPx / widthUnits;
    sprite.sortingOrder = kEffectSortingOrder + order;
    sprite.color = tint;
    return o;
}

/// One part of an effect: a picture and how it moves over its life.
struct Part {
    const char* name = "";
    Pic pic{};
    float width = 1.f;  // world units, before the effect's own scale
    int order = 0;      // above kEffectSortingOrder
    Vec2 at{};
    Color tint = Color::White();
    float rotation = 0.f;  // degrees
    float squash = 1.f;    // height / width: below 1 lays a ring flat on the ground
    float lifetime = 0.5f;
    float scaleFrom = 1.f;
    float scaleTo = 1.f;
    Ease scaleEase = Ease::OutCubic;
    float fadeIn = 0.f;
    float fadeOut = 0.f;
    float delay = 0.f;
    Vec2 travel{};
    Ease travelEase = Ease::OutCubic;
    float spin = 0.f;
};

TimedEffect& Timed(GameObject& o, float lifetime, bool realTime = false) {
    auto& t = o.AddComponent<TimedEffect>();
    t.lifetime = lifetime;
    t.realTime = realTime;
    return t;
}

GameObject& AddPart(GameObject& root, const Part& p, bool realTime = false) {
    GameObject& o = Sprite(root, p.name, p.pic, p.width, p.order, p.at, p.tint);
    o.transform().localRotation = p.rotation;
    o.transform().localScale = {1.f, p.squash};
    TimedEffect& t = Timed(o, p.lifetime, realTime);
    t.scaleFrom = p.scaleFrom;
    t.scaleTo = p.scaleTo;
    t.scaleEase = p.scaleEase;
    t.fadeIn = p.fadeIn;
    t.fadeOut = p.fadeOut;
    t.delay = p.delay;
    t.travel = p.travel;
    t.travelEase = p.travelEase;
    t.spin = p.spin;
    return o;
}

/// Copies of a part around a ring: each at `at` on an ellipse of half-axes `ring`,
/// travelling `reach` along its own direction (scaled per axis), named part.name + i.
/// Odd copies take `oddScale` of the size and reach, turn the other way and come
/// `oddDelay` seconds later, so the ring does not look stamped.
struct Ring {
    int count = 8;
    float firstAngle = 0.f;  // degrees
    Vec2 ring{};
    Vec2 reach{};
    float rise = 0.f;  // added to every copy's travel, world units up
    float oddScale = 1.f;
    float oddDelay = 0.f;
    Color oddTint = Color::White();
    bool pointOut = false;  // turn each copy so its top points away from the centre
};

void AddRing(GameObject& root, Part part, const Ring& r, bool realTime = false, float turn = 0.f) {
    const std::string base = part.name;
    const Part even = part;
    for (int i = 0; i < r.count; ++i) {
        const float angle =
            r.firstAngle + turn + kFullTurn * static_cast<float>(i) / static_cast<float>(r.count);
        const Vec2 dir = Direction(angle);
        const bool odd = i % 2 == 1;
        const float k = odd ? r.oddScale : 1.f;
        const std::string name = base + std::to_string(i);
        part.name = name.c_str();
        part.at = even.at + dir.Scaled(r.ring);
        part.travel = dir.Scaled(r.reach) * k + Vec2{0.f, r.rise};
        part.width = even.width * k;
        part.tint = odd ? r.oddTint : even.tint;
        part.spin = odd ? -even.spin : even.spin;
        part.delay = even.delay + (odd ? r.oddDelay : 0.f);
        part.rotation = r.pointOut ? angle - kFullTurn / 4.f : even.rotation;
        AddPart(root, part, realTime);
    }
}

/// A turn of the golden angle per object made, so bursts that pile up on one spot (the
/// bomb's, every frame) scatter their pieces instead of stamping the same rays.
constexpr float kGoldenAngle = 137.50776f;  // degrees

[[nodiscard]] float TurnOf(const GameObject& o) {
    const auto id = static_cast<float>(o.id() % static_cast<std::uint64_t>(kFullTurn));
    return std::fmod(id * kGoldenAngle, kFullTurn);
}

void ScaleToView(GameObject& o) {
    const float s = ViewScale();
    o.transform().localScale = {s, s};
}

// --- "Fx_appear": a soft white flash with a ring and sparkles flying out -------------
constexpr float kAppearSeconds = 0.9f;
// clang-format off
constexpr Part kAppearFlash{.name = "Flash", .pic = kFlash, .width = 1.7f, .order = 6,
    .tint = Color::White().WithAlpha(0.9f), .lifetime = 0.55f, .scaleFrom = 0.3f,
    .fadeIn = 0.05f, .fadeOut = 0.4f};
constexpr Part kAppearRing{.name = "Ring", .pic = kRing, .width = 1.5f, .order = 7,
    .lifetime = 0.6f, .scaleFrom = 0.2f, .scaleTo = 1.2f, .fadeOut = 0.35f};
constexpr Part kAppearSparkle{.name = "Sparkle", .pic = kSparkle, .width = 0.3f, .order = 8,
    .tint = kWarmWhite, .lifetime = 0.85f, .scaleFrom = 0.4f, .scaleEase = Ease::OutBack,
    .fadeOut = 0.35f, .spin = 220.f};
constexpr Ring kAppearSparkles{.count = 8, .firstAngle = 22.5f, .ring = {0.18f, 0.18f},
    .reach = {0.7f, 0.7f}, .oddScale = 0.75f, .oddDelay = 0.06f, .oddTint = kPaleGold};
// clang-format on

void BuildAppear(GameObject& o) {
    ScaleToView(o);
    Timed(o, kAppearSeconds);
    AddPart(o, kAppearFlash);
    AddPart(o, kAppearRing);
    AddRing(o, kAppearSparkle, kAppearSparkles);
}

// --- "Fx_levelup": a gold ring at the feet and a ring of stars rising around the body --
// Real time: it is made just before the breakthrough popup freezes the game.
constexpr float kLevelUpSeconds = 1.3f;
constexpr float kFeet = -0.45f;  // the ground under the dinosaur, units below the centre
// clang-format off
constexpr Part kLevelUpFlash{.name = "Flash", .pic = kFlash, .width = 1.5f, .order = 4,
    .tint = kPaleGold.WithAlpha(0.8f), .lifetime = 0.5f, .scaleFrom = 0.5f, .scaleTo = 1.1f,
    .fadeIn = 0.05f, .fadeOut = 0.35f};
constexpr Part kLevelUpRing{.name = "Ring", .pic = kRing, .width = 1.9f, .order = 5,
    .at = {0.f, kFeet}, .tint = kGold, .squash = 0.4f, .lifetime = 0.8f, .scaleFrom = 0.3f,
    .scaleTo = 1.2f, .fadeOut = 0.45f};
constexpr Part kLevelUpStar{.name = "Star", .pic = kStar, .width = 0.34f, .order = 9,
    .at = {0.f, kFeet}, .lifetime = 1.2f, .scaleFrom = 0.3f, .scaleEase = Ease::OutBack,
    .fadeOut = 0.45f, .spin = 140.f};
constexpr Ring kLevelUpStars{.count = 8, .firstAngle = 22.5f, .ring = {0.75f, 0.24f},
    .reach = {0.25f, 0.08f}, .rise = 1.35f, .oddScale = 0.8f, .oddDelay = 0.08f,
    .oddTint = kPaleGold};
// clang-format on

void BuildLevelUp(GameObject& o) {
    ScaleToView(o);
    Timed(o, kLevelUpSeconds, true);
    AddPart(o, kLevelUpFlash, true);
    AddPart(o, kLevelUpRing, true);
    AddRing(o, kLevelUpStar, kLevelUpStars, true);
}

// --- "Fx_lightball": a gold orb with a streak and fading ghosts behind it -------------
constexpr int kLightBallGhosts = 8;
constexpr float kGhostShrink = 0.1f;     // each ghost is this share smaller than the last
constexpr float kGhostSpacing = 0.008f;  // seconds between ghosts on the path
constexpr float kOrbWidth = 0.3f;        // world units
constexpr float kGhostWidth = 0.45f;     // the nearest ghost's glow, world units

void BuildLightBall(GameObject& o) {
    ScaleToView(o);
    o.AddComponent<world::Fx_lightball>();
    auto& flight = o.AddComponent<LightBallTrail>();
    flight.spacing = kGhostSpacing;
    // Soft glows, not outlined orbs: beads would read as more balls.
    for (int i = 0; i < kLightBallGhosts; ++i) {
        const float k = 1.f - kGhostShrink * static_cast<float>(i + 1);
        GameObject& ghost = Sprite(o, "Ghost" + std::to_string(i), kFlash, kGhostWidth * k, 9, {},
                                   kGold.WithAlpha(0.8f * k));
        flight.ghosts.push_back(&ghost);
    }
    constexpr float kTrailWidth = 0.7f;
    Sprite(o, "Trail", kTrail, kTrailWidth, 10, {-kTrailWidth * 0.4f, 0.f},
           Color::White().WithAlpha(0.9f));
    Sprite(o, "Glow", kFlash, kOrbWidth * 2.f, 11, {}, kGold.WithAlpha(0.55f));
    Sprite(o, "Orb", kOrb, kOrbWidth, 12);
}

// --- "Exp": the EXP bar's sparkle, a UI object placed by the bar ----------------------
constexpr Vec2 kExpSparkleBox{150.f, 150.f};  // reference pixels
constexpr float kExpStarShare = 0.7f;         // the star's share of the halo's box

void BuildExpSparkle(GameObject& o) {
    auto& box = o.AddComponent<engine::RectTransform>();
    box.sizeDelta = kExpSparkleBox;
    auto& halo = o.AddComponent<engine::Image>();
    halo.picture = kFlash.name;
    halo.color = kGold.WithAlpha(0.7f);
    halo.raycastTarget = false;
    GameObject& star = o.world().CreateObject("Sparkle", &o);
    star.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {},
                                                     kExpSparkleBox * kExpStarShare);
    auto& image = star.AddComponent<engine::Image>();
    image.picture = kSparkle.name;
    image.raycastTarget = false;
    TimedEffect& t = Timed(o, 0.5f);
    t.scaleFrom = 0.35f;
    t.scaleTo = 1.25f;
    t.scaleEase = Ease::OutBack;
    t.fadeOut = 0.3f;
}

// --- "FX_die": tooth-white shards and a puff where an enemy was bitten ----------------
// Its owner sets the root's scale by the enemy's size.
constexpr float kBiteSeconds = 0.6f;
// clang-format off
constexpr Part kBitePuff{.name = "Puff", .pic = kPuff, .width = 1.f, .order = 1,
    .tint = Color::White().WithAlpha(0.95f), .lifetime = 0.5f, .scaleFrom = 0.4f,
    .scaleTo = 1.15f, .fadeOut = 0.3f, .travel = {0.f, 0.12f}};
constexpr Part kBiteSnap{.name = "Snap", .pic = kFlash, .width = 0.8f, .order = 2,
    .lifetime = 0.2f, .scaleFrom = 0.6f, .fadeOut = 0.15f};
constexpr Part kBiteShard{.name = "Shard", .pic = kShard, .width = 0.24f, .order = 3,
    .lifetime = 0.45f, .scaleTo = 0.7f, .fadeOut = 0.2f, .spin = 90.f};
constexpr Ring kBiteShards{.count = 7, .firstAngle = 12.f, .ring = {0.1f, 0.1f},
    .reach = {0.65f, 0.65f}, .oddScale = 0.8f, .oddDelay = 0.02f, .pointOut = true};
// clang-format on

void BuildBite(GameObject& o) {
    Timed(o, kBiteSeconds);
    AddPart(o, kBitePuff);
    AddPart(o, kBiteSnap);
    AddRing(o, kBiteShard, kBiteShards, false, TurnOf(o));
}

// --- "Fx_Bomb": an orange-white blast with embers (one is made on every frame of the
// blast, so the copies pile up into a fireball) ---------------------------------------
constexpr float kBombSeconds = 0.5f;
constexpr Color kEmber = Color::Hex(0xffb347);
// clang-format off
constexpr Part kBombCorePart{.name = "Core", .pic = kBombCore, .width = 1.2f, .order = 4,
    .tint = Color::White().WithAlpha(0.8f), .lifetime = 0.3f, .scaleFrom = 0.35f,
    .fadeOut = 0.25f};
constexpr Part kBombRingPart{.name = "Ring", .pic = kBombRing, .width = 1.8f, .order = 5,
    .lifetime = kBombSeconds, .scaleFrom = 0.25f, .scaleTo = 1.2f, .fadeOut = 0.3f};
constexpr Part kBombFlash{.name = "Flash", .pic = kFlash, .width = 0.8f, .order = 6,
    .tint = kWarmWhite.WithAlpha(0.8f), .lifetime = 0.15f, .scaleFrom = 0.6f, .fadeOut = 0.12f};
constexpr Part kBombEmber{.name = "Ember", .pic = kSparkle, .width = 0.26f, .order = 7,
    .tint = kEmber, .lifetime = 0.45f, .scaleTo = 0.4f, .fadeOut = 0.2f, .spin = 300.f};
constexpr Ring kBombEmbers{.count = 6, .firstAngle = 30.f, .ring = {0.2f, 0.2f},
    .reach = {0.9f, 0.9f}, .oddScale = 0.7f, .oddTint = kWarmWhite};
// clang-format on

void BuildBomb(GameObject& o) {
    Timed(o, kBombSeconds);
    AddPart(o, kBombCorePart);
    AddPart(o, kBombRingPart);
    AddPart(o, kBombFlash);
    AddRing(o, kBombEmber, kBombEmbers, false, TurnOf(o));
}

void Register(engine::Resources& resources, const char* name, void (*build)(GameObject&)) {
    resources.Register({name, [build](GameObject& o) {
                            build(o);
                            JournalEffect(o);
                        }});
}
}  // namespace

void RegisterEffectPrefabs(engine::Resources& resources) {
    Register(resources, "Fx_appear", BuildAppear);
    Register(resources, "Fx_levelup", BuildLevelUp);
    Register(resources, "Fx_lightball", BuildLightBall);
    Register(resources, "Exp", BuildExpSparkle);
    Register(resources, "FX_die", BuildBite);
    Register(resources, "Fx_Bomb", BuildBomb);
}

}  // namespace app
