#include "app/Scenes.h"

#include "app/GameData.h"
#include "app/SceneFlow.h"
#include "app/art/ArenaArt.h"
#include "app/scene/GameScene.h"
#include "app/scene/MenuScene.h"
#include "app/art/BackgroundArt.h"
#include "app/art/DinoArt.h"
#include "app/art/EffectArt.h"
#include "app/art/IconArt.h"
#include "app/art/MenuArt.h"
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

const Color kInk = Color::Hex(0x2b1d1a);

GameObject& MakeCamera(World& w, float size, Color background) {
    GameObject& cam = w.CreateObject("Main Camera");
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.orthographicSize = size;
    camera.background = background;
    return cam;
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

void BuildLoading(World& w) {
    MakeCamera(w, 5.f, Color::Hex(0x3f7a3a));
    GameObject& canvas = MakeCanvas(w, "LoadingCanvas");
    MakeText(w, canvas, "Title", "Chomp Arena", {0.5f, 0.4f}, {}, {900, 200}, 120);
    GameObject& back = MakeBox(w, canvas, "LoadingBarBack", {0.5f, 0.7f}, {}, {800, 60});
    auto& backImage = back.AddComponent<engine::Image>();
    backImage.color = kInk;
    backImage.cornerRadius = 30.f;
    GameObject& fill = MakeBox(w, back, "LoadingBarFill", {0.5f, 0.5f}, {}, {780, 44});
    auto& fillImage = fill.AddComponent<engine::Image>();
    fillImage.color = Color::Hex(0xffc53d);
    fillImage.type = engine::ImageType::Filled;
    fillImage.fillAmount = 0.f;
    auto& bar = canvas.AddComponent<LoadingBar>();
    bar.fill = &fillImage;
    canvas.AddComponent<SceneFlow>();
}

}  // namespace

void RegisterScenes(World& world, const GameData& data) {
    DefineArenaArt();
    DefineDinoArt();  // after the arena's: its dinosaurs replace the placeholder one
    DefineEffectArt();
    DefineIconArt();
    DefineBackgroundArt();
    DefineMenuArt();
    world.scenes().Register(kLoadingScene, [](World& w) { BuildLoading(w); });
    world.scenes().Register(kMenuScene, [&data](World& w) { BuildMenuScene(w, data); });
    world.scenes().Register(kGameScene, [&data](World& w) { BuildGameScene(w, data); });
}

}  // namespace app
