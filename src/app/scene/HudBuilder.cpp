/*
 * Builds the HUD as a tree of boxes placed by fixed reference-pixel positions, and gathers
 * pointers to the parts that other code drives in one HudRefs record. BuildHud makes an inactive
 * root, lets the top strip and the boost column fill it and the record, then activates the root.
 * ConnectHud is a second step because the run controller is made after the HUD: it copies the
 * button and timer pointers over and gives the level label its way back to the controller. The
 * record owns nothing; its pointers are good as long as the HUD objects live.
 */
#include "app/scene/HudBuilder.h"
#include "app/scene/UiKit.h"

#include <string>
#include <tuple>

#include "app/content/art/UiSkinArt.h"
#include "core/BomBoostText.h"
#include "core/ExpSliderFX.h"
#include "core/GameManager.h"
#include "core/StackExpCheck.h"
#include "core/StageController.h"
#include "core/TextLevel.h"
#include "core/UpdateExp.h"
#include "core/UpdateExpTotal.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::World;

using ui_kit::kInk;
constexpr Color kPlate = Color::Hex(0x2b1d1a, 0.45f);
constexpr Color kGlow = Color::Hex(0xffd84a, 0.9f);
constexpr int kOutlinePx = 5;

// The top strip (reference pixels, y down): level badge, EXP bar, score.
constexpr float kTopY = 128.f;
constexpr Vec2 kBadgeCentre{128.f, kTopY};
constexpr Vec2 kBadgeSize{200.f, 104.f};
constexpr int kBadgeFont = 46;
// The strip's three parts sit side by side and must not touch: the badge covers x 28 to 228, the
// bar 246 to 806 and the score plate 829 to 1059. Widening one means moving its neighbours.
constexpr Vec2 kBarCentre{526.f, kTopY};
constexpr Vec2 kBarSize{560.f, 64.f};
constexpr Vec2 kGlowPad{14.f, 14.f};
// Pads are added to the bar's whole size, so half of each shows on either side: the outer halo
// reaches 20 pixels beyond the bar, the inner glow 7.
constexpr Vec2 kHaloPad{40.f, 40.f};
constexpr Color kHaloOuter = Color::Hex(0xffe27a, 0.35f);
// The "x2" tag hangs under the bar's right end (in the glow's box).
constexpr Vec2 kTagSize{76.f, 76.f};
// Measured from the top left of the glow's box, which is 600 by 104 and starts at (226, 76). The
// centre (530, 110) therefore lands at (756, 186) on the screen, and the tag's upper edge at y 148
// still overlaps the bar, which ends at 160.
constexpr Vec2 kTagCentre{kBarSize.x - 30.f, kBarSize.y + 46.f};
constexpr Vec2 kPointSize{24.f, 24.f};
constexpr float kPointInset = 26.f;  // from the bar's right end
constexpr Vec2 kScorePlateCentre{944.f, kTopY};
constexpr Vec2 kScorePlateSize{230.f, 84.f};
constexpr Vec2 kStarSize{72.f, 72.f};
constexpr int kScoreFont = 48;

// The boost column at the lower right.
constexpr float kColumnX = 944.f;
// The column is stacked by centres: the double button covers y 1238 to 1398, the stack button 1420
// to 1580 and the bomb 1612 to 1812. A larger side eats into gaps of 22 and 32 pixels.
constexpr float kBombY = 1712.f;
constexpr float kBombSide = 200.f;
constexpr float kBoostSide = 160.f;
constexpr float kStackY = 1500.f;
constexpr float kDoubleY = 1318.f;
constexpr float kIconShare = 0.62f;  // of the button's side
constexpr Vec2 kBadgeCountSize{84.f, 84.f};
constexpr int kCountFont = 40;

// A timer bar left of its button.
// The timer bars sit under the dinosaur icons, clear of the joystick's resting place.
constexpr float kTimerX = 540.f;
// The two bars are 92 high, so they cover y 354 to 446 and 459 to 551, with 13 pixels between
// them.
constexpr float kDoubleTimerY = 400.f;
constexpr float kStackTimerY = 505.f;
constexpr Vec2 kTimerSize{300.f, 92.f};
constexpr Vec2 kTimerBarSize{268.f, 36.f};
// Inside the plate the label takes y 0 to 44 and the bar 44 to 80, so they meet exactly and 12
// pixels stay free below.
constexpr float kTimerBarY = 62.f;
constexpr Vec2 kTimerLabelSize{268.f, 44.f};
constexpr float kTimerLabelY = 22.f;
constexpr int kTimerFont = 30;
constexpr float kPlateRadius = 30.f;

// Drops any fraction. The sizes passed to Skin are whole numbers, so nothing is lost; a fractional
// size would ask for a picture slightly smaller than its box.
[[nodiscard]] int Px(float v) {
    return static_cast<int>(v);
}

using ui_kit::Box;

// Makes a child that covers its parent whatever the parent's size, for fills and centred numbers.
GameObject& Stretched(World& world, GameObject& parent, const std::string& name) {
    GameObject& o = world.CreateObject(name, &parent);
    o.AddComponent<engine::RectTransform>().StretchToParent();
    return o;
}

using ui_kit::Picture;

// The size is part of the picture's name, so pass the size of the box it fills; otherwise the
// picture is scaled and its drawn corners with it.
engine::Image& Skin(GameObject& o, UiSkin kind, Vec2 size) {
    return Picture(o, UiSkinName(kind, Px(size.x), Px(size.y)));
}

engine::Text& Label(GameObject& o, std::string text, int fontSize,
                    engine::HorizontalAlign align = engine::HorizontalAlign::Center) {
    auto& label = o.AddComponent<engine::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = Color::White();
    label.outlineColor = kInk;
    label.outlineWidth = kOutlinePx;
    label.horizontalAlign = align;
    return label;
}

// The whole square takes the touch through its skin. The icon sits a little above the middle: on
// the bomb button, 200 wide, it is 124 wide and centred at y 92 instead of 100.
engine::Button& RoundButton(World& world, GameObject& parent, const std::string& name, Vec2 centre,
                            float side, UiSkin skin, const std::string& icon) {
    GameObject& o = Box(world, parent, name, centre, {side, side});
    Skin(o, skin, {side, side}).raycastTarget = true;
    GameObject& glyph =
        Box(world, o, "Icon", {side * 0.5f, side * 0.46f}, {side * kIconShare, side * kIconShare});
    Picture(glyph, icon).preserveAspect = true;
    return o.AddComponent<engine::Button>();
}

struct TimerBar {
    GameObject* object = nullptr;
    engine::Image* fill = nullptr;
};

// Builds a hidden plate with a title and a horizontal bar. The caller gets the plate, to show or
// hide the timer, and the fill image, whose fill amount shows the time.
TimerBar MakeTimerBar(World& world, GameObject& parent, const std::string& name, float y,
                      const std::string& title, UiSkin fillSkin) {
    GameObject& o = Box(world, parent, name, {kTimerX, y}, kTimerSize);
    auto& plate = o.AddComponent<engine::Image>();
    plate.color = kPlate;
    plate.cornerRadius = kPlateRadius;
    // The timers hang under the HUD root, outside the top strip's touch-through group, so the
    // plate has to let touches pass by itself.
    plate.raycastTarget = false;
    Label(Box(world, o, "Label", {kTimerSize.x * 0.5f, kTimerLabelY}, kTimerLabelSize), title,
          kTimerFont);
    GameObject& bar = Box(world, o, "Bar", {kTimerSize.x * 0.5f, kTimerBarY}, kTimerBarSize);
    Skin(bar, UiSkin::BarBack, kTimerBarSize);
    // The fill uses the full bar size and is cut by its fill amount, so the skin is not squeezed
    // as the bar shrinks.
    engine::Image& fill = Skin(Stretched(world, bar, "Fill"), fillSkin, kTimerBarSize);
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    o.SetActive(false);
    return {&o, &fill};
}

GameObject& BuildDoubleGlow(World& world, GameObject& top) {
    // Made before the bar so the halo shines from behind it.
    GameObject& glow = Box(world, top, "DoubleExpFX", kBarCentre, kBarSize + kHaloPad);
    for (const auto& [name, pad, tint] :
         {std::tuple{"Outer", kHaloPad, kHaloOuter}, std::tuple{"Inner", kGlowPad, kGlow}}) {
        // Both rings are centred on the glow's box, at (300, 52), so they stay concentric: the
        // outer one is 600 by 104 and the inner one 574 by 78.
        GameObject& ring = Box(world, glow, name, (kBarSize + kHaloPad) * 0.5f, kBarSize + pad);
        auto& halo = ring.AddComponent<engine::Image>();
        halo.color = tint;
        // Half the height as corner radius gives round ends that follow the bar: 52 for the outer
        // ring, 39 for the inner.
        halo.cornerRadius = (kBarSize.y + pad.y) * 0.5f;
        halo.raycastTarget = false;
    }
    GameObject& tag = Box(world, glow, "Tag", kTagCentre, kTagSize);
    Picture(tag, "icon_x2").preserveAspect = true;
    return glow;
}

// The slider holds the value and the image shows it. UpdateExp gets the slider, and its callback
// passes each new value on to the fill.
void BuildExpBar(World& world, GameObject& top, core::PlayerStatsSO& stats,
                 core::StageController& stage, HudRefs& hud) {
    GameObject& glow = BuildDoubleGlow(world, top);
    hud.doubleFX = &glow;
    GameObject& bar = Box(world, top, "ExpBar", kBarCentre, kBarSize);
    Skin(bar, UiSkin::BarBack, kBarSize);
    engine::Image& fill = Skin(Stretched(world, bar, "Fill"), UiSkin::BarFill, kBarSize);
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    // The callback runs only when the slider reports a value, so the image has to start out empty
    // by itself.
    fill.fillAmount = 0.f;
    hud.expSlider = &bar.AddComponent<engine::Slider>();
    // The captured reference is to the image component, not to a local of this function, so it
    // stays good after the return. The image is a child of the slider's object.
    hud.expSlider->onValueChanged = [&fill](float value) { fill.fillAmount = value; };

    GameObject& point = world.CreateObject("ExpPoint", &bar);
    // Anchored to the middle of the bar's right end and moved 26 pixels inward, so it keeps its
    // place there if the bar's width changes.
    point.AddComponent<engine::RectTransform>().Place({1.f, 0.5f}, {-kPointInset, 0.f}, kPointSize);
    hud.ExpPoint = &point;

    hud.updateExp = &bar.AddComponent<core::UpdateExp>();
    hud.updateExp->stageController = &stage;
    hud.updateExp->playerStats = &stats;
    hud.updateExp->ExpPoint = &point;
    hud.updateExp->expSlider = hud.expSlider;
    hud.expSliderFX = &bar.AddComponent<core::ExpSliderFX>();
    hud.expSliderFX->doubleFX = &glow;
}

void BuildTopStrip(World& world, GameObject& root, core::PlayerStatsSO& stats,
                   core::StageController& stage, HudRefs& hud) {
    GameObject& top = Stretched(world, root, "HudTop");
    // The strip only shows; touches go through to what lies below.
    top.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;

    GameObject& badge = Box(world, top, "LevelBadge", kBadgeCentre, kBadgeSize);
    Skin(badge, UiSkin::ButtonBlue, kBadgeSize);
    GameObject& level =
        Box(world, badge, "Level", {kBadgeSize.x * 0.5f, kBadgeSize.y * 0.45f}, kBadgeSize);
    Label(level, "Lv 1", kBadgeFont);
    hud.levelText = &level.AddComponent<core::TextLevel>();
    hud.levelText->playerStats = &stats;
    hud.levelText->followLevel = true;

    BuildExpBar(world, top, stats, stage, hud);

    GameObject& plate = Box(world, top, "ScorePlate", kScorePlateCentre, kScorePlateSize);
    auto& back = plate.AddComponent<engine::Image>();
    back.color = kPlate;
    back.cornerRadius = kScorePlateSize.y * 0.5f;
    Picture(Box(world, plate, "Star", {kStarSize.x * 0.5f, kScorePlateSize.y * 0.5f}, kStarSize),
            "icon_star")
        .preserveAspect = true;
    // The score gets the room right of the star: its box is 153 wide with its centre at x 151, so
    // it runs from 74.5 to 227.5 while the star ends at 72.
    GameObject& score = Box(world, plate, "Score",
                            {(kScorePlateSize.x + kStarSize.x) * 0.5f, kScorePlateSize.y * 0.5f},
                            {kScorePlateSize.x - kStarSize.x - kOutlinePx, kScorePlateSize.y});
    Label(score, "0", kScoreFont);
    hud.scoreText = &score.AddComponent<core::UpdateExpTotal>();
    hud.scoreText->playerStats = &stats;
}

// Builds the three boost buttons and the two timer bars, all directly under the HUD root, so that
// the buttons stay outside the strip's touch-through group.
void BuildBoostColumn(World& world, GameObject& root, core::PlayerStatsSO& stats, HudRefs& hud) {
    hud.doubleEXPButton = &RoundButton(world, root, "DoubleExpButton", {kColumnX, kDoubleY},
                                       kBoostSide, UiSkin::ButtonBlue, "icon_x2");
    hud.StackExpButton = &RoundButton(world, root, "StackExpButton", {kColumnX, kStackY},
                                      kBoostSide, UiSkin::ButtonOrange, "icon_plus10");
    // Near the mode's top level a giant would pass the cap: the button goes away.
    hud.stackExpCheck = &hud.StackExpButton->gameObject().AddComponent<core::StackExpCheck>();
    hud.stackExpCheck->playerStats = &stats;

    hud.bombButton = &RoundButton(world, root, "BombBuffActive", {kColumnX, kBombY}, kBombSide,
                                  UiSkin::ButtonRed, "icon_bomb");
    // The action is named as text, so the compiler will not notice if the name stops matching.
    hud.bombButton->operation = "GameManager.BombBuffActive";
    hud.bomButton = &hud.bombButton->gameObject();
    // The count badge is centred at (170.6, 29.4) on the button and so sticks out 12.6 pixels past
    // its top and right edges.
    GameObject& badge =
        Box(world, *hud.bomButton, "Count",
            {kBombSide - kBadgeCountSize.x * 0.35f, kBadgeCountSize.y * 0.35f}, kBadgeCountSize);
    Skin(badge, UiSkin::ButtonOrange, kBadgeCountSize);
    GameObject& count = Stretched(world, badge, "Number");
    Label(count, "0", kCountFont);
    hud.bombCount = &count.AddComponent<core::BomBoostText>();

    const TimerBar doubleBar = MakeTimerBar(world, root, "DoubleExpTimeObj", kDoubleTimerY,
                                            "DOUBLE EXP", UiSkin::BarFillGold);
    hud.DoubleExpTimeObj = doubleBar.object;
    hud.doubleExpTimeFill = doubleBar.fill;
    const TimerBar stackBar =
        MakeTimerBar(world, root, "StackExpTimeObj", kStackTimerY, "GIANT +10", UiSkin::BarFill);
    hud.stackExpTimeObj = stackBar.object;
    hud.stackExpTimeFill = stackBar.fill;
}

}  // namespace

HudRefs BuildHud(World& world, GameObject& canvas, core::PlayerStatsSO& stats,
                 core::StageController& stage) {
    HudRefs hud;
    // Built inactive so every setting is in place before the components wake.
    GameObject& root = world.CreateObject("Hud", &canvas, false);
    root.AddComponent<engine::RectTransform>().StretchToParent();
    hud.root = &root;
    BuildTopStrip(world, root, stats, stage, hud);
    BuildBoostColumn(world, root, stats, hud);
    root.SetActive(true);
    return hud;
}

// Call it after BuildHud with the record that returned: `levelText` is used without a null check.
void ConnectHud(core::GameManager& gameManager, const HudRefs& hud) {
    gameManager.bombButton = hud.bombButton;
    gameManager.bomButton = hud.bomButton;
    gameManager.doubleEXPButton = hud.doubleEXPButton;
    gameManager.StackExpButton = hud.StackExpButton;
    gameManager.DoubleExpTimeObj = hud.DoubleExpTimeObj;
    gameManager.stackExpTimeObj = hud.stackExpTimeObj;
    // The one link that runs from the HUD to the controller; BuildHud could not set it because the
    // controller did not exist yet.
    hud.levelText->gameManager = &gameManager;
}

}  // namespace app
