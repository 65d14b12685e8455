/*
 * Builds the loading screen and the service objects that start with it. BuildLoadingScene makes
 * the camera and canvas, then the backdrop, the progress bar with its runner, the kept services
 * and the focus navigator. The bar's parts are handed to a LoadingController on the canvas, which
 * gets pointers to the fill image and to the runner's rectangle. Positions are laid out against
 * the reference screen, and sizes inside the bar are derived from the bar's own size.
 */
#include "app/scene/LoadingScene.h"

#include "app/data/GameData.h"
#include "app/content/art/UiSkinArt.h"
#include "app/scene/ImageFlipbook.h"
#include "app/scene/Navigation.h"
#include "app/scene/UiKit.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/ReferenceScreen.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Vector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/services/Notifications.h"
#include "platform/packages/Tweening.h"
#include "services/LoadingController.h"
#include "services/NotificationManager.h"
#include "services/SocialManager.h"

namespace app {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::World;

constexpr Color kSky = Color::Hex(0x7fbf6a);
constexpr Color kTitleGold = Color::Hex(0xffd23f);
constexpr Color kInk = engine::vg::kInk;
constexpr Color kShadow = Color::Hex(0x1d3a17, 0.35f);
constexpr Vec2 kScreen = engine::kReferenceScreen;
constexpr float kCentreX = kScreen.x * 0.5f;
constexpr Vec2 kTitleSize{980.f, 200.f};
constexpr float kTitleY = 360.f;
constexpr int kTitleFont = 150;
constexpr int kTitleOutline = 14;
constexpr Vec2 kTaglineSize{900.f, 90.f};
constexpr float kTaglineY = 520.f;
constexpr int kTaglineFont = 58;
constexpr Vec2 kHeroSize{760.f, 760.f};
constexpr float kHeroY = 1010.f;
constexpr Vec2 kHeroShadowSize{400.f, 64.f};
constexpr float kHeroShadowX = kCentreX - 50.f;  // under the feet, not the tail
// 1010 + 760 * 0.42 = 1329.2, so the shadow follows when the hero is moved or resized.
constexpr float kHeroShadowY = kHeroY + kHeroSize.y * 0.42f;
constexpr float kHeroBreath = 1.035f;  // scale at the top of a breath
constexpr float kHeroBreathSeconds = 1.2f;
constexpr Vec2 kBarSize{820.f, 84.f};
constexpr float kBarY = 1580.f;
constexpr float kBarInset = 12.f;  // the fill sits inside the trough's rim
constexpr Vec2 kRunnerSize{150.f, 150.f};
constexpr Vec2 kRunnerPivot{0.5f, 0.93f};  // its feet, on the top of the bar
constexpr int kRunnerFrames = 4;
constexpr float kRunnerFrameSeconds = 0.09f;
constexpr Vec2 kLoadingTextSize{600.f, 80.f};
constexpr float kLoadingTextY = 1700.f;
constexpr int kLoadingFont = 52;
// Picks the picture by name, here "dino_13".
constexpr int kHeroLevel = 13;

// Adds the text component to the given object and returns it; the outline is always kInk, while
// its width is up to the caller.
engine::Text& Label(GameObject& o, const char* text, int font, Color color, int outline) {
    auto& label = o.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = font;
    label.color = color;
    label.outlineColor = kInk;
    label.outlineWidth = outline;
    return label;
}

void BuildBackdrop(World& w, GameObject& canvas) {
    GameObject& bg = w.CreateObject("LoadingBackground", &canvas);
    bg.AddComponent<engine::RectTransform>().StretchToParent();
    ui_kit::Picture(bg, "bg_meadow");
    Label(ui_kit::Box(w, canvas, "Title", {kCentreX, kTitleY}, kTitleSize), "Chomp Arena",
          kTitleFont, kTitleGold, kTitleOutline);
    Label(ui_kit::Box(w, canvas, "Tagline", {kCentreX, kTaglineY}, kTaglineSize),
          "Eat. Grow. Rule the arena!", kTaglineFont, Color::White(), kTitleOutline / 2);

    GameObject& shadow =
        ui_kit::Box(w, canvas, "HeroShadow", {kHeroShadowX, kHeroShadowY}, kHeroShadowSize);
    auto& shadowImage = shadow.AddComponent<engine::Image>();
    shadowImage.color = kShadow;
    // Half the height, 32, rounds the ends fully, so the flat box reads as a soft pill.
    shadowImage.cornerRadius = kHeroShadowSize.y * 0.5f;
    shadowImage.raycastTarget = false;
    // The hero breathes for as long as the tween lives: 1.2 s up to 1.035 and 1.2 s back, because
    // a yoyo loop covers one direction.
    GameObject& hero = ui_kit::Box(w, canvas, "Hero", {kCentreX, kHeroY}, kHeroSize);
    ui_kit::Picture(hero, "dino_" + std::to_string(kHeroLevel)).preserveAspect = true;
    (void)platform::DOScale(hero.transform(), kHeroBreath, kHeroBreathSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUpdate(true);
}

// Builds the trough, the fill inside it, the runner and the caption, then connects the moving
// parts to the controller it returns.
services::LoadingController& BuildBar(World& w, GameObject& canvas) {
    GameObject& trough = ui_kit::Box(w, canvas, "LoadingBar", {kCentreX, kBarY}, kBarSize);
    ui_kit::Picture(trough, UiSkinName(UiSkin::BarBack, static_cast<int>(kBarSize.x),
                                       static_cast<int>(kBarSize.y)));
    // The inset is taken off both sides: 820 x 84 leaves 796 x 60. The skin's name is made from
    // the same size, so changing the bar or the inset also changes which picture is asked for.
    const Vec2 fillSize{kBarSize.x - 2.f * kBarInset, kBarSize.y - 2.f * kBarInset};
    // The centre is relative to the trough, so half the bar's size, (410, 42), puts the fill in
    // its middle.
    GameObject& fill = ui_kit::Box(w, trough, "LoadingFill", kBarSize * 0.5f, fillSize);
    auto& fillImage =
        ui_kit::Picture(fill, UiSkinName(UiSkin::BarFillGold, static_cast<int>(fillSize.x),
                                         static_cast<int>(fillSize.y)));
    fillImage.type = engine::ImageType::Filled;
    fillImage.fillMethod = engine::FillMethod::Horizontal;
    fillImage.fillOrigin = engine::fill_origin::kLeft;
    // Starts empty; the controller receives this image to show the progress.
    fillImage.fillAmount = 0.f;

    GameObject& runner = w.CreateObject("LoadingArrow", &trough);
    auto& rt = runner.AddComponent<engine::RectTransform>();
    // Both anchors share one corner of the trough, so the runner keeps its fixed size and its
    // position is a plain offset from that corner. No position is set here.
    rt.anchorMin = rt.anchorMax = {0.f, 0.f};
    rt.pivot = kRunnerPivot;
    rt.sizeDelta = kRunnerSize;
    // The first walk frame, so the runner already has its picture before the flipbook takes over.
    auto& runnerImage = ui_kit::Picture(runner, "dino_0_walk0");
    runnerImage.preserveAspect = true;
    auto& steps = runner.AddComponent<ImageFlipbook>();
    steps.image = &runnerImage;
    // Frames "dino_0_walk0" to "dino_0_walk3"; at 0.09 s each, one round of steps lasts 0.36 s. A
    // larger kRunnerFrames needs pictures under the following numbers.
    for (int i = 0; i < kRunnerFrames; ++i)
        steps.frames.push_back("dino_0_walk" + std::to_string(i));
    steps.secondsPerFrame = kRunnerFrameSeconds;

    Label(ui_kit::Box(w, canvas, "LoadingText", {kCentreX, kLoadingTextY}, kLoadingTextSize),
          "Loading...", kLoadingFont, Color::White(), kTitleOutline / 2);

    auto& controller = canvas.AddComponent<services::LoadingController>();
    controller._imgFillLoading = &fillImage;
    controller._fillArrow = &rt;
    // From 12 to 808, exactly the span of the fill inside the trough, so the runner's travel can
    // match the fill's edge.
    controller._fillArrowRange = {kBarInset, kBarSize.x - kBarInset};
    return controller;
}

// Both objects are created inactive and switched on after their components are in place, so
// nothing starts half configured.
void BuildKeptServices(World& w, const GameData& data) {
    GameObject& social = w.CreateObject("SocialManager", nullptr, false);
    social.AddComponent<services::SocialManager>();
    social.SetActive(true);

    GameObject& notifications = w.CreateObject("NotificationManager", nullptr, false);
    auto& scheduler = notifications.AddComponent<platform::NotificationScheduler>();
    auto& manager = notifications.AddComponent<services::NotificationManager>();
    // Points into `data` instead of copying, so the game data must live as long as this manager,
    // which outlasts the loading scene.
    manager.data = &data.startup.notifications;
    // The scheduler sits on the same object and is linked before activation.
    manager.manager = &scheduler;
    notifications.SetActive(true);
}
}  // namespace

void BuildLoadingScene(World& world, const GameData& data) {
    GameObject& cam = world.CreateObject("Main Camera");
    cam.AddComponent<engine::Camera>().background = kSky;
    GameObject& canvas = world.CreateObject("LoadingCanvas");
    canvas.AddComponent<engine::Canvas>();
    BuildBackdrop(world, canvas);
    (void)BuildBar(world, canvas);
    BuildKeptServices(world, data);
    (void)AddFocusNavigator(world);
}

}  // namespace app
