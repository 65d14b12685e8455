/*
 * Builds the main menu: a meadow drawn by the camera, a canvas with the title, dinosaurs, start
 * button and banner strip, and a second canvas above it for the settings. BuildMenuScene calls the
 * helpers in turn, and each adds its objects to the world or to the canvas it is given. Movement
 * comes from endless tweens started during the build, mostly through Breathe. From the game data
 * just the camera size is read, and it is passed on by value.
 */
#include "app/scene/MenuScene.h"

#include <string>

#include "app/data/GameData.h"
#include "app/content/art/BackgroundArt.h"
#include "app/content/art/UiSkinArt.h"
#include "app/scene/Navigation.h"
#include "app/scene/SettingsBuilder.h"
#include "app/scene/UiKit.h"
#include "engine/GameObject.h"
#include "engine/ReferenceScreen.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/audio/AudioManager.h"
#include "platform/packages/Tweening.h"
#include "services/BannerAdsLoader.h"
#include "ui/Menu.h"
#include "ui/PlayBGM.h"

// Layout numbers are reference pixels (1080 x 1920, y down), centres from the top-left.
namespace app {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::World;
using ui_kit::Box;

using ui_kit::kInk;
const Color kSky = Color::Hex(0x7fbf6a);

constexpr auto kBackgroundPixelsTall = static_cast<float>(kBackgroundHeightPx);
// Converts picture pixels to world units: a picture 1000 pixels tall stands 10 units high.
constexpr float kPixelsPerUnit = 100.f;
constexpr int kBackgroundOrder = -100;
// Higher than the menu canvas's 0, so the settings are drawn over the menu.
constexpr int kSettingsSortOrder = 20;

// The title and the light behind it.
constexpr Vec2 kLogoCentre{540.f, 470.f};
constexpr Vec2 kLogoSize{1000.f, 600.f};
constexpr Vec2 kRaysSize{1200.f, 1200.f};
constexpr float kLogoPopSeconds = 0.6f;
constexpr float kLogoPopFrom = 0.6f;
constexpr float kLogoBreathe = 1.04f;
constexpr float kLogoBreatheSeconds = 1.6f;
constexpr float kRaysPulse = 1.08f;
constexpr float kRaysPulseSeconds = 2.4f;

// The start button and its call to play.
constexpr Vec2 kStartCentre{540.f, 1515.f};
constexpr Vec2 kStartSize{620.f, 200.f};
constexpr int kStartFont = 96;
// Raises the label from the middle of the whole picture to the middle of the face.
constexpr float kButtonLift = 8.f;  // the pill's face sits above its darker lip
constexpr float kStartPulse = 1.06f;
constexpr float kStartPulseSeconds = 0.7f;
constexpr Vec2 kHintCentre{540.f, 1668.f};
constexpr int kHintFont = 40;

// The gear at the top right.
constexpr Vec2 kGearCentre{985.f, 110.f};
constexpr float kGearSide = 130.f;

// The strip at the bottom that the banner ad covers.
constexpr float kBannerHeight = 160.f;
const Color kBannerStrip = Color::Hex(0x1a1020, 0.55f);
const Color kBannerText = Color::Hex(0xffffff, 0.35f);

/// A decorative dinosaur standing on its shadow, bobbing on its own beat.
struct Dino {
    // Selects the picture "dino_<level>" and also names the objects, so a repeated level would
    // give two dinosaurs the same name.
    int level;
    Vec2 feet;     // where its feet touch the ground
    float size;    // the picture's side
    float bob;     // how far it hops, pixels
    float period;  // seconds of one hop
};
// The order matters for timing too: BuildDinos starts each entry 0.17 s after the one before.
constexpr Dino kDinos[] = {
    {13, {330.f, 1370.f}, 620.f, 16.f, 1.3f},
    {10, {820.f, 1230.f}, 380.f, 12.f, 1.1f},
    {3, {640.f, 1390.f}, 240.f, 22.f, 0.55f},
    {0, {900.f, 1400.f}, 170.f, 26.f, 0.45f},
};
constexpr float kShadowShare = 0.62f;  // of the picture's side
constexpr float kShadowHeight = 0.1f;  // of the picture's side
constexpr float kFeetShare = 0.44f;    // the picture's centre sits this far above its feet
const Color kShadow = Color::Hex(0x1a2a10, 0.28f);

void MakeCamera(World& w, float size) {
    auto& camera = w.CreateObject("Main Camera").AddComponent<engine::Camera>();
    camera.orthographicSize = size;
    camera.background = kSky;
}

void MakeBackground(World& w, float cameraSize) {
    GameObject& bg = w.CreateObject("Background");
    // The camera shows twice its orthographic size from top to bottom. With a size of 10 and a
    // picture 10 units tall, the scale is 20 / 10 = 2, which fills the height exactly. The width
    // uses the same factor, so the picture is not distorted.
    const float scale = 2.f * cameraSize / (kBackgroundPixelsTall / kPixelsPerUnit);
    bg.transform().localScale = {scale, scale};
    auto& sprite = bg.AddComponent<engine::SpriteRenderer>();
    sprite.picture = "bg_meadow";
    sprite.sortingOrder = kBackgroundOrder;
}

// Stretches over the whole parent area; the sort order decides which canvas lies on top.
GameObject& MakeCanvas(World& w, const char* name, int sortOrder) {
    GameObject& canvas = w.CreateObject(name);
    canvas.AddComponent<engine::RectTransform>().StretchToParent();
    canvas.AddComponent<engine::Canvas>().sortOrder = sortOrder;
    return canvas;
}

engine::Text& BoldLabel(GameObject& o, const std::string& text, int fontSize) {
    auto& label = o.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.outlineColor = kInk;
    // The outline grows with the font, in whole pixels: 96 gives 10 and 40 gives 5. The 2 keeps
    // small text outlined.
    label.outlineWidth = fontSize / 12 + 2;
    return label;
}

/// Endless gentle scaling between 1 and `to`.
void Breathe(engine::Transform& t, float to, float seconds, float delay = 0.f) {
    // The tween starts from the current scale, so the object should be at 1 when this is called.
    // One loop is one direction, so a full breath takes twice `seconds`. The delay lets several
    // objects run out of step.
    platform::DOScale(t, to, seconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetDelay(delay);
}

void BuildTitle(World& w, GameObject& canvas) {
    GameObject& rays = Box(w, canvas, "TitleRays", kLogoCentre, kRaysSize);
    ui_kit::Picture(rays, "menu_rays");
    Breathe(rays.transform(), kRaysPulse, kRaysPulseSeconds);

    GameObject& logo = Box(w, canvas, "Title", kLogoCentre, kLogoSize);
    ui_kit::Picture(logo, "menu_logo").preserveAspect = true;
    // Set before the tween, so the logo pops up from 0.6 to full size.
    logo.transform().localScale = {kLogoPopFrom, kLogoPopFrom};
    // Breathing begins when the pop completes. Started together, the two tweens would both write
    // the logo's scale, and the breathing would take 0.6 as its low end. The callback refers to
    // the world's object, not to a local of this function, so the logo has to exist until the pop
    // ends.
    platform::DOScale(logo.transform(), 1.f, kLogoPopSeconds)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([&logo] { Breathe(logo.transform(), kLogoBreathe, kLogoBreatheSeconds); });
}

void BuildDinos(World& w, GameObject& canvas) {
    // The group covers the whole reference screen, so positions inside it equal canvas positions
    // and the feet in kDinos can be read as screen coordinates.
    GameObject& herd =
        Box(w, canvas, "Dinos", engine::kReferenceScreen * 0.5f, engine::kReferenceScreen);
    float delay = 0.f;
    for (const Dino& d : kDinos) {
        const std::string name = "MenuDino" + std::to_string(d.level);
        // For the first entry the shadow is 384.4 x 62 and centred on the feet. It is a separate
        // object beside the dinosaur, not its child, so it stays on the ground during the hop.
        auto& shadow =
            Box(w, herd, name + "Shadow", d.feet, {d.size * kShadowShare, d.size * kShadowHeight})
                .AddComponent<engine::Image>();
        shadow.color = kShadow;
        shadow.cornerRadius = d.size * kShadowHeight * 0.5f;
        shadow.raycastTarget = false;
        // The box is placed by its centre, so it is lifted from the feet: 1370 - 620 * 0.44 =
        // 1097.2 for the first entry.
        GameObject& dino =
            Box(w, herd, name, {d.feet.x, d.feet.y - d.size * kFeetShare}, {d.size, d.size});
        ui_kit::Picture(dino, "dino_" + std::to_string(d.level)).preserveAspect = true;
        auto* rect = dino.GetComponent<engine::RectTransform>();
        // Y grows downward, so subtracting the bob moves up. Half the period goes up and half
        // comes back: 0.65 s each way for a period of 1.3. The target is taken from the resting
        // position, so it must be read after the box is placed.
        platform::DOAnchorPosY(*rect, rect->anchoredPosition.y - d.bob, d.period * 0.5f)
            .SetEase(engine::Ease::OutQuad)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetDelay(delay);
        // Same half period and delay as the hop, so the shadow is smallest when the dinosaur is
        // highest. Changing one without the other would let them drift apart.
        Breathe(shadow.transform(), 0.9f, d.period * 0.5f, delay);
        delay += 0.17f;
    }
}

void BuildStartButton(World& w, GameObject& canvas) {
    // The pulse lives on a holder: the button itself shrinks while pressed.
    GameObject& pulse = Box(w, canvas, "StartPulse", kStartCentre, kStartSize);
    Breathe(pulse.transform(), kStartPulse, kStartPulseSeconds);
    // Centred in the holder, whose own coordinates start at its top-left: half of 620 x 200 is
    // (310, 100).
    GameObject& start = Box(w, pulse, "StartButton", kStartSize * 0.5f, kStartSize);
    auto& skin =
        ui_kit::Picture(start, UiSkinName(UiSkin::ButtonGreen, static_cast<int>(kStartSize.x),
                                          static_cast<int>(kStartSize.y)));
    // The button needs pointer hits on its picture, unlike the shadows and the banner strip, which
    // switch them off.
    skin.raycastTarget = true;
    start.AddComponent<engine::Button>().operation = "Menu.LoadScene";
    // The label's centre is at y 100 - 8 = 92, and its box is 496 x 140, leaving a margin inside
    // the pill.
    BoldLabel(Box(w, start, "Label", {kStartSize.x * 0.5f, kStartSize.y * 0.5f - kButtonLift},
                  {kStartSize.x * 0.8f, kStartSize.y * 0.7f}),
              "PLAY", kStartFont);
    BoldLabel(Box(w, canvas, "Hint", kHintCentre, {900.f, 70.f}), "Eat the small ones. Grow huge!",
              kHintFont);
}

void BuildBannerStrip(World& w, GameObject& canvas) {
    constexpr float kWidth = engine::kUiReferenceWidth;
    // Flush with the bottom edge: the centre lies half the strip's height, 80 pixels, above it.
    // Resizing kBannerHeight keeps it there.
    GameObject& strip = Box(w, canvas, "BannerArea",
                            {kWidth * 0.5f, engine::kUiReferenceHeight - kBannerHeight * 0.5f},
                            {kWidth, kBannerHeight});
    auto& back = strip.AddComponent<engine::Image>();
    back.color = kBannerStrip;
    back.raycastTarget = false;
    auto& label = Box(w, strip, "Label", {kWidth * 0.5f, kBannerHeight * 0.5f}, {kWidth, 60.f})
                      .AddComponent<engine::Text>();
    label.text = "Advertisement";
    label.fontSize = 32;
    label.color = kBannerText;
    // The banner belongs to the menu: it goes when the menu does.
    strip.AddComponent<services::BannerAdsLoader>();
}

void BuildMusic(World& w) {
    // Inactive until the clip list is filled, so the player does not start with an empty list.
    GameObject& music = w.CreateObject("Music", nullptr, false);
    auto& player = music.AddComponent<ui::PlayBGM>();
    // Without an audio manager the count is 0 and the list stays empty; the music object is still
    // created.
    const std::size_t clips =
        platform::AudioManager::Instance() ? platform::AudioManager::Instance()->ClipCount() : 0;
    // The list holds clip indices, 0 up to the count less one, and not the clips themselves.
    for (std::size_t i = 0; i < clips; ++i) player.audioClipArray.push_back(i);
    music.SetActive(true);
}

}  // namespace

void BuildMenuScene(World& w, const GameData& data) {
    MakeCamera(w, data.arena.cameraSize);
    MakeBackground(w, data.arena.cameraSize);
    GameObject& canvas = MakeCanvas(w, "MenuCanvas", 0);
    BuildTitle(w, canvas);
    BuildDinos(w, canvas);
    BuildStartButton(w, canvas);
    BuildBannerStrip(w, canvas);
    BuildSettingsGear(w, canvas, "SettingsButton", kGearCentre, kGearSide,
                      "SettingController.OpenSetting");
    canvas.AddComponent<ui::Menu>();

    GameObject& settingsCanvas = MakeCanvas(w, "SettingsCanvas", kSettingsSortOrder);
    // Kept inactive while the panel is built beneath it and activated once complete, so its
    // components start with everything in place.
    GameObject& root = w.CreateObject("Settings", &settingsCanvas, false);
    root.AddComponent<engine::RectTransform>().StretchToParent();
    BuildSettingsPanel(w, root, false);
    root.SetActive(true);
    BuildMusic(w);
    (void)AddFocusNavigator(w);
}

}  // namespace app
