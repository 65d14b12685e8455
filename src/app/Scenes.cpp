#include "app/Scenes.h"

#include "app/GameData.h"
#include "app/SceneFlow.h"
#include "app/art/AdArt.h"
#include "app/art/ArenaArt.h"
#include "app/scene/GameScene.h"
#include "app/scene/LoadingScene.h"
#include "app/art/StartupArt.h"
#include "app/art/BackgroundArt.h"
#include "app/art/DinoArt.h"
#include "app/art/EffectArt.h"
#include "app/art/FlagArt.h"
#include "app/art/IconArt.h"
#include "app/art/ItemArt.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::World;

constexpr float kBackgroundPixelsTall = 1920.f;
constexpr float kPixelsPerUnit = 100.f;
constexpr int kBackgroundOrder = -100;
const Color kInk = Color::Hex(0x2b1d1a);

GameObject& MakeCamera(World& w, float size, Color background) {
    GameObject& cam = w.CreateObject("Main Camera");
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.orthographicSize = size;
    camera.background = background;
    return cam;
}

void MakeBackground(World& w, float cameraSize, const char* picture) {
    GameObject& bg = w.CreateObject("Background");
    const float scale = 2.f * cameraSize / (kBackgroundPixelsTall / kPixelsPerUnit);
    bg.transform().localScale = {scale, scale};
    auto& sprite = bg.AddComponent<engine::SpriteRenderer>();
    sprite.picture = picture;
    sprite.sortingOrder = kBackgroundOrder;
}

GameObject& MakeCanvas(World& w, const char* name) {
    GameObject& canvas = w.CreateObject(name);
    canvas.AddComponent<engine::RectTransform>().StretchToParent();
    canvas.AddComponent<engine::Canvas>();
    return canvas;
}

GameObject& MakeBox(World& w, GameObject& parent, const char* name, Vec2 anchor, Vec2 offset,
                    Vec2 size) {
    GameObject& o = w.CreateObject(name, &parent);
    o.AddComponent<engine::RectTransform>().Place(anchor, offset, size);
    return o;
}

engine::Text& MakeText(World& w, GameObject& parent, const char* name, const char* text,
                       Vec2 anchor, Vec2 offset, Vec2 size, int fontSize) {
    GameObject& o = MakeBox(w, parent, name, anchor, offset, size);
    auto& label = o.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.outlineColor = kInk;
    label.outlineWidth = fontSize / 12 + 2;
    return label;
}

void MakeButton(World& w, GameObject& parent, const char* name, const char* operation,
                const char* label, Vec2 anchor, Vec2 offset, Vec2 size) {
    GameObject& o = MakeBox(w, parent, name, anchor, offset, size);
    auto& image = o.AddComponent<engine::Image>();
    image.color = Color::Hex(0x4cb944);
    image.cornerRadius = size.y * 0.5f;
    o.AddComponent<engine::Button>().operation = operation;
    MakeText(w, o, "Label", label, {0.5f, 0.5f}, {}, size, static_cast<int>(size.y * 0.45f));
}

void BuildMenu(World& w, const GameData& data) {
    MakeCamera(w, data.arena.cameraSize, Color::Hex(0x7fbf6a));
    MakeBackground(w, data.arena.cameraSize, "bg_meadow");
    GameObject& canvas = MakeCanvas(w, "MenuCanvas");
    canvas.AddComponent<SceneFlow>();
    MakeText(w, canvas, "Title", "Chomp Arena", {0.5f, 0.25f}, {}, {960, 240}, 130);
    MakeButton(w, canvas, "Play", "SceneFlow.Play", "PLAY", {0.5f, 0.7f}, {}, {520, 170});
}

}  // namespace

void RegisterScenes(World& world, const GameData& data) {
    DefineArenaArt();
    DefineDinoArt();  // after the arena's: its dinosaurs replace the placeholder one
    DefineEffectArt();
    DefineIconArt();
    DefineItemArt();
    DefineBackgroundArt();
    DefineStartupArt();
    DefineAdArt();
    DefineFlagArt();
    world.scenes().Register(kLoadingScene, [&data](World& w) { BuildLoadingScene(w, data); });
    world.scenes().Register(kMenuScene, [&data](World& w) { BuildMenu(w, data); });
    world.scenes().Register(kGameScene, [&data](World& w) { BuildGameScene(w, data); });
}

}  // namespace app
