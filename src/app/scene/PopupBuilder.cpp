/*
 * Assembles the game scene's popup panels as trees of UI objects: a dim root, a card with a title
 * ribbon, then labels, pictures and buttons placed on that card. BuildPopups makes the roots,
 * files each one in PopupRefs under its popup's index, and passes nine of the thirteen to a helper
 * that gives them content. The refs collect what later wiring needs, and ConnectPopups copies the
 * panels and the run's buttons from them to the controller. Buttons store an operation name
 * instead of a callback, so no controller is needed while the panels are built.
 */
#include "app/scene/PopupBuilder.h"

#include <algorithm>
#include <string>

#include "app/content/art/UiSkinArt.h"
#include "app/scene/OfferPopupBuilder.h"
#include "app/scene/UiKit.h"
#include "core/GameManager.h"
#include "core/Records.h"
#include "core/TextLevel.h"
#include "core/TextLevel2.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/BreakthroughPreview.h"
#include "ui/PopupManager.h"
#include "ui/ResumePopup.h"

// Layout numbers are reference pixels; inside a card they place an element's centre
// relative to the card's top centre.
namespace app {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::World;
using ui::Popup;

using ui_kit::kBodyInk;
using ui_kit::kDeclineGrey;
using ui_kit::kInk;
const Color kDim = Color::Hex(0x1a1020, 0.62f);
const Color kGold = Color::Hex(0xffc93a);
const Color kOrange = Color::Hex(0xff8a2a);
const Color kTileFill = Color::Hex(0xf6e2bb);
const Color kSpotFill = Color::Hex(0xfbe9c8);

using ui_kit::kCentre;
using ui_kit::kTop;
constexpr float kRibbonOverhang = 50.f;  // each side of the ribbon reaches past the card
constexpr float kRibbonMaxWidth = 1000.f, kRibbonHeight = 150.f;
constexpr float kRibbonRise = 40.f;      // how far the ribbon sticks out above the card
constexpr float kRibbonTextLift = 14.f;  // the ribbon's banner sits above its folded tails
constexpr int kTitleFont = 68;
constexpr int kBodyFont = 44;
constexpr int kButtonFont = 60;
constexpr float kButtonLift = 8.f;  // the pill sits above its darker lip
constexpr float kIconOnButton = 96.f;
constexpr float kTileOutline = 6.f;
constexpr float kTileRadius = 40.f;

using ui_kit::BoldLabel;
using ui_kit::Label;

// Pictures and discs in a card sit from its top centre.
engine::Image& Picture(World& w, GameObject& parent, const std::string& name,
                       const std::string& picture, Vec2 offset, Vec2 size) {
    return ui_kit::Figure(w, parent, name, picture, kTop, offset, size);
}

// A child's offset runs from the parent's top centre, so a disc is centred inside another by
// giving it y = half the parent's diameter: a 76 wide rim takes its inner disc at y = 38.
engine::Image& Disc(World& w, GameObject& parent, const std::string& name, Vec2 offset,
                    float diameter, Color color) {
    return ui_kit::Disc(w, parent, name, kTop, offset, diameter, color);
}

// Mirrors the panel skin's shadow margins, so a card's contents line up with what shows.
constexpr float kPanelShadowShare = 0.035f, kPanelOutline = 7.f;
// Parts of the margin that hang out above and below the card. They add up to 2, so the frame grows
// by two margins in height just as it does in width; Card relies on that sum when it solves for
// the margin.
constexpr float kPanelTopShare = 0.6f, kPanelBottomShare = 1.4f;

/// The full-screen dim of a popup: it darkens the world and swallows the pointer.
GameObject& PopupRoot(World& w, GameObject& canvas, const std::string& name) {
    // The final false creates the panel inactive. The dim keeps its image's default raycastTarget,
    // unlike the decorative images below that switch theirs off, because it has to stop the
    // pointer.
    GameObject& root = w.CreateObject(name, &canvas, false);
    root.AddComponent<engine::RectTransform>().StretchToParent();
    root.AddComponent<engine::Image>().color = kDim;
    return root;
}

/// A cream card of `size` (what shows; the skin's shadow hangs outside) centred `dy`
/// below the screen's centre, with a title ribbon across its top edge.
GameObject& Card(World& w, GameObject& root, const std::string& title, Vec2 size, float dy = 0.f) {
    GameObject& card = ui_kit::Centred(w, root, "Card", kCentre, {0.f, dy}, size);
    // The skin's margin depends on the short side of the whole frame, which itself contains two
    // margins: margin = 0.07 * (shortSide + 2 * margin) + 7. Solved for margin this gives the
    // division below. A 900 by 1240 card gets 70 / 0.86, about 81.4, and so a frame of about
    // 1062.8 by 1402.8.
    const float shortSide = std::min(size.x, size.y);
    const float margin =
        (2.f * kPanelShadowShare * shortSide + kPanelOutline) / (1.f - 4.f * kPanelShadowShare);
    const Vec2 frame{size.x + 2.f * margin, size.y + (kPanelTopShare + kPanelBottomShare) * margin};
    // More of the margin hangs below than above, so the frame's centre moves down by 0.4 margins,
    // about 32.6 for an 81.4 margin. This leaves the visible panel exactly on the card's own box,
    // from which all contents are measured.
    auto& back = ui_kit::Centred(w, card, "Frame", kCentre,
                                 {0.f, (kPanelBottomShare - kPanelTopShare) * margin * 0.5f}, frame)
                     .AddComponent<engine::Image>();
    back.picture = UiSkinName(UiSkin::Panel, static_cast<int>(frame.x), static_cast<int>(frame.y));
    back.raycastTarget = false;
    // Wide cards reach the cap: 900 + 100 gives 1000, and a 920 card stays at 1000 as well, while
    // a 640 card gets 740.
    const float ribbonWidth = std::min(size.x + 2.f * kRibbonOverhang, kRibbonMaxWidth);
    // The ribbon's centre lands at y = -40 + 75 = 35, so it covers y from -40 to 110 on the card.
    // Content placed higher than 110 would run into it.
    GameObject& ribbon =
        ui_kit::Centred(w, card, "Ribbon", kTop, {0.f, -kRibbonRise + kRibbonHeight * 0.5f},
                        {ribbonWidth, kRibbonHeight});
    auto& ribbonImage = ribbon.AddComponent<engine::Image>();
    ribbonImage.picture = UiSkinName(UiSkin::TitleRibbon, static_cast<int>(ribbonWidth),
                                     static_cast<int>(kRibbonHeight));
    ribbonImage.raycastTarget = false;
    BoldLabel(w, ribbon, "Title", title, kCentre, {0.f, -kRibbonTextLift},
              {ribbonWidth * 0.7f, kRibbonHeight * 0.6f}, kTitleFont);
    return card;
}

/// A pill button whose click runs `operation`; an icon (when given) sits left of its label.
engine::Button& PillButton(World& w, GameObject& parent, const std::string& name,
                           const std::string& operation, const std::string& text, UiSkin skin,
                           Vec2 offset, Vec2 size, const std::string& icon = {}) {
    // The skin's name carries the button's size in whole pixels, any fraction being cut off, so
    // each distinct size asks for its own picture.
    GameObject& o = ui_kit::Centred(w, parent, name, kTop, offset, size);
    o.AddComponent<engine::Image>().picture =
        UiSkinName(skin, static_cast<int>(size.x), static_cast<int>(size.y));
    auto& button = o.AddComponent<engine::Button>();
    button.operation = operation;
    float textShift = 0.f;
    if (!icon.empty()) {
        // The icon's distance from the left end follows the button's height, which also sets how
        // round the pill is. On a 620 by 170 button it is centred at -310 + 93.5 = -216.5.
        const float iconX = -size.x * 0.5f + size.y * 0.55f;
        auto& image = ui_kit::Centred(w, o, "Icon", kCentre, {iconX, -kButtonLift},
                                      {kIconOnButton, kIconOnButton})
                          .AddComponent<engine::Image>();
        image.picture = icon;
        // The icon must not take the pointer, or a press on it would miss the button's own image
        // underneath.
        image.raycastTarget = false;
        textShift = kIconOnButton * 0.45f;
    }
    // Twice the shift is taken off the width, so the label's right edge stays a quarter of the
    // height inside the pill with or without an icon. At 620 by 170 with an icon the box is 448.6
    // wide around x = 43.2 and ends at 267.5; without one it is 535 wide and ends there too.
    BoldLabel(w, o, "Label", text, kCentre, {textShift, -kButtonLift},
              {size.x - size.y * 0.5f - 2.f * textShift, size.y * 0.62f}, kButtonFont);
    return button;
}

/// A plain grey text button: the quiet way out of an offer.
engine::Button& TextButton(World& w, GameObject& parent, const std::string& name,
                           const std::string& operation, const std::string& text, Vec2 offset) {
    constexpr Vec2 kSize{420.f, 90.f};
    // There is no image behind this button: the label fills the same 420 by 90 box and is its only
    // graphic.
    GameObject& o = ui_kit::Centred(w, parent, name, kTop, offset, kSize);
    auto& button = o.AddComponent<engine::Button>();
    button.operation = operation;
    Label(w, o, "Label", text, kCentre, {}, kSize, kBodyFont, kDeclineGrey);
    return button;
}

/// A recessed rounded tile with a dark rim, for grouping a picture and its caption.
GameObject& Tile(World& w, GameObject& parent, const std::string& name, Vec2 offset, Vec2 size) {
    auto& rim = ui_kit::Centred(w, parent, name, kTop, offset, size).AddComponent<engine::Image>();
    rim.color = kInk;
    rim.cornerRadius = kTileRadius;
    rim.raycastTarget = false;
    const Vec2 inner{size.x - 2.f * kTileOutline, size.y - 2.f * kTileOutline};
    auto& fill = ui_kit::Centred(w, rim.gameObject(), "Fill", kCentre, {}, inner)
                     .AddComponent<engine::Image>();
    fill.color = kTileFill;
    // Taking the rim's width off the radius, 40 - 6 = 34, keeps the two corner arcs concentric and
    // the rim equally thick all the way round.
    fill.cornerRadius = kTileRadius - kTileOutline;
    fill.raycastTarget = false;
    // The caller gets the outer rim, not the fill, so offsets inside a tile count from its outer
    // top edge, rim included.
    return rim.gameObject();
}

// The result is matched by text at run time, so the compiler does not notice a name that is
// misspelt here or renamed in the controller.
std::string Op(const char* name) {
    return std::string("PopupManager.") + name;
}

void BuildBreakthrough(World& w, GameObject& root, core::PlayerStatsSO& stats,
                       core::GameManager& gm, PopupRefs& refs) {
    GameObject& card = Card(w, root, "Breakthrough!", {880.f, 1040.f});
    Label(w, card, "Subtitle", "Skip ahead 3 levels at once!", kTop, {0.f, 170.f}, {760.f, 70.f},
          kBodyFont, kBodyInk);
    // The three discs come before the dinosaurs they back. The glow is 380 wide and the spot on it
    // 330, which leaves a gold ring of 25 around the larger dinosaur.
    Disc(w, card, "FromSpot", {-220.f, 400.f}, 300.f, kSpotFill);
    Disc(w, card, "ToGlow", {210.f, 400.f}, 380.f, kGold.WithAlpha(0.45f));
    Disc(w, card, "ToSpot", {210.f, 400.f}, 330.f, kSpotFill);
    // These two pictures and the "Lv 1" and "Lv 4" captions are starting values that already agree
    // with each other: picture indices count from 0 and captions from 1, so a jump of three goes
    // from dino_0 to dino_3 and from Lv 1 to Lv 4.
    refs.breakthroughFrom =
        &Picture(w, card, "IconLeft", "dino_0", {-220.f, 395.f}, {250.f, 250.f});
    refs.breakthroughTo = &Picture(w, card, "IconRight", "dino_3", {210.f, 390.f}, {310.f, 310.f});
    auto& preview = card.AddComponent<ui::BreakthroughPreview>();
    preview.playerStats = &stats;
    preview.gameManager = &gm;
    // The sprites are pushed in level order, so a level's zero-based number is also its position
    // in the list. Skipping or reordering one would shift the pictures of the levels after it.
    for (int level = 0; level < core::kLevelCount; ++level)
        preview.sprites.push_back("dino_" + std::to_string(level));
    preview.imageFrom = refs.breakthroughFrom;
    preview.imageTo = refs.breakthroughTo;
    auto& arrow = BoldLabel(w, card, "Arrow", "\u279C", kTop, {-15.f, 400.f}, {130.f, 130.f}, 110);
    arrow.color = kOrange;
    auto& from =
        Label(w, card, "TextLevel", "Lv 1", kTop, {-220.f, 610.f}, {280.f, 80.f}, 56, kInk);
    auto& fromLevel = from.gameObject().AddComponent<core::TextLevel>();
    fromLevel.playerStats = &stats;
    fromLevel.gameManager = &gm;
    auto& to = BoldLabel(w, card, "TextLevel2", "Lv 4", kTop, {210.f, 620.f}, {320.f, 100.f}, 76);
    to.color = kGold;
    auto& toLevel = to.gameObject().AddComponent<core::TextLevel2>();
    toLevel.playerStats = &stats;
    toLevel.gameManager = &gm;
    refs.breakthroughLevel = &to;
    PillButton(w, card, "BreakthroughAdsButton", Op("BreakthroughAdsButton"), "+3 Levels",
               UiSkin::ButtonGreen, {0.f, 790.f}, {620.f, 170.f}, "icon_video");
    TextButton(w, card, "BreakthroughCloseButton", Op("BreakthroughCloseButton"), "No thanks",
               {0.f, 950.f});
}

void BuildPause(World& w, GameObject& root) {
    constexpr float kCardRise = -310.f;  // the medium-rectangle ad takes the bottom
    // A negative dy raises the card. At 780 tall it reaches from 700 above the screen's centre to
    // 80 below it, which keeps the lower part of the screen free for the ad.
    GameObject& card = Card(w, root, "Paused", {820.f, 780.f}, kCardRise);
    constexpr Vec2 kBar{70.f, 200.f};
    for (const float x : {-60.f, 60.f}) {
        // The outline is added outside the bar, so each rim is 82 by 212. With centres 120 apart,
        // 38 is left open between the two.
        auto& rim = ui_kit::Centred(w, card, x < 0.f ? "PauseBarLeft" : "PauseBarRight", kTop,
                                    {x, 300.f}, kBar + Vec2{2.f * kTileOutline, 2.f * kTileOutline})
                        .AddComponent<engine::Image>();
        rim.color = kInk;
        rim.cornerRadius = 22.f;
        auto& bar = ui_kit::Centred(w, rim.gameObject(), "Fill", kCentre, {}, kBar)
                        .AddComponent<engine::Image>();
        bar.color = kOrange;
        bar.cornerRadius = 18.f;
    }
    Label(w, card, "Body", "Take a breather!", kTop, {0.f, 470.f}, {720.f, 70.f}, kBodyFont,
          kBodyInk);
    PillButton(w, card, "Resume", Op("Resume"), "Resume", UiSkin::ButtonGreen, {0.f, 630.f},
               {560.f, 170.f});
}

/// One "how to play" row: an illustration tile on the left, its line of text on the right.
GameObject& TutorialRow(World& w, GameObject& card, const std::string& name, float y,
                        const std::string& text) {
    // On the card the tile spans x from -370 to -130 and the text box from -100 to 400, a gap of
    // 30. The tile is 220 tall, so its callers use y = 110 to reach its middle.
    GameObject& tile = Tile(w, card, name, {-250.f, y}, {240.f, 220.f});
    Label(w, card, name + "Text", text, kTop, {150.f, y}, {500.f, 200.f}, kBodyFont, kBodyInk)
        .horizontalAlign = engine::HorizontalAlign::Left;
    return tile;
}

/// A thumb stick drawn from discs: a dark-rimmed base with arrows and a knob pushed right.
void JoystickPicture(World& w, GameObject& tile) {
    constexpr float kBase = 180.f, kRim = 6.f, kKnob = 72.f, kArrowInset = 26.f;
    // With these numbers r is 90 - 6 = 84, and everything on the base is laid out from it: the
    // base's centre is at y = r, its bottom edge at 2 * r.
    const float r = kBase * 0.5f - kRim;  // the base's radius inside its rim
    auto& rim = Disc(w, tile, "Joystick", {0.f, 110.f}, kBase, kInk);
    GameObject& base =
        Disc(w, rim.gameObject(), "Base", {0.f, kBase * 0.5f}, 2.f * r, Color::Hex(0xd8c29b))
            .gameObject();
    // Each arrow sits 26 inside the base's edge: up at y = 26, down at y = 142, left and right at
    // x = -58 and 58 on the middle line y = 84.
    const struct {
        const char* glyph;
        Vec2 at;
    } arrows[] = {{"\u25B2", {0.f, kArrowInset}},
                  {"\u25BC", {0.f, 2.f * r - kArrowInset}},
                  {"\u25C0", {kArrowInset - r, r}},
                  {"\u25B6", {r - kArrowInset, r}}};
    for (const auto& arrow : arrows)
        Label(w, base, "Arrow", arrow.glyph, kTop, arrow.at, {36.f, 36.f}, 26,
              kInk.WithAlpha(0.55f));
    // The knob's centre is at (12.6, 75.6), to the right of the base's centre and slightly above
    // it, so the stick looks pushed.
    auto& knobRim = Disc(w, base, "KnobRim", {r * 0.15f, r * 0.9f}, kKnob, kInk);
    Disc(w, knobRim.gameObject(), "Knob", {0.f, kKnob * 0.5f}, kKnob - 2.f * kRim, kOrange);
}

// Puts a mark in the upper right corner of a 240 by 220 tutorial tile: the 76 wide rim spans x
// from 42 to 118, just inside the tile's edge at 120. Call it after the tile's picture, as both
// callers do, so that the badge is the later sibling.
void Badge(World& w, GameObject& tile, const std::string& glyph, Color color) {
    auto& rim = Disc(w, tile, "BadgeRim", {80.f, 40.f}, 76.f, kInk);
    Disc(w, rim.gameObject(), "Badge", {0.f, 38.f}, 64.f, color);
    BoldLabel(w, rim.gameObject(), "Mark", glyph, kCentre, {}, {64.f, 64.f}, 40);
}

void BuildTutorial(World& w, GameObject& root) {
    GameObject& card = Card(w, root, "How to Play", {900.f, 1240.f});
    // The rows are 240 apart and their tiles 220 tall, which leaves 20 between them. A change to
    // one row's y has to be carried on to the rows below, the boosts tile and the button.
    GameObject& steer = TutorialRow(w, card, "Steer", 280.f, "Drag anywhere to steer");
    JoystickPicture(w, steer);
    GameObject& eat = TutorialRow(w, card, "Eat", 520.f, "Eat dinosaurs of your level or lower");
    Picture(w, eat, "Dino", "dino_1", {-10.f, 110.f}, {180.f, 180.f});
    Badge(w, eat, "\u2714", Color::Hex(0x5fcf4a));
    GameObject& avoid = TutorialRow(w, card, "Avoid", 760.f, "Bigger ones bite back!");
    Picture(w, avoid, "Dino", "dino_12", {-10.f, 110.f}, {200.f, 200.f});
    Badge(w, avoid, "\u2716", Color::Hex(0xf0504a));
    GameObject& grow = Tile(w, card, "Boosts", {0.f, 960.f}, {760.f, 110.f});
    // The icons are centred at -290, -185 and -80, and the caption takes the rest of the tile.
    // Each string serves both as the object's name and as its picture's name.
    float x = -290.f;
    for (const char* icon : {"icon_bomb", "icon_x2", "icon_plus10"}) {
        Picture(w, grow, icon, icon, {x, 55.f}, {96.f, 96.f});
        x += 105.f;
    }
    Label(w, grow, "Text", "Grab boosts!", kTop, {150.f, 55.f}, {400.f, 80.f}, kBodyFont, kBodyInk);
    PillButton(w, card, "HideTut", Op("HideTut"), "Got it!", UiSkin::ButtonGreen, {0.f, 1130.f},
               {520.f, 160.f});
}

void BuildResume(World& w, GameObject& root, PopupRefs& refs) {
    GameObject& card = Card(w, root, "Get Ready!", {640.f, 620.f});
    auto& count = BoldLabel(w, card, "CountdownText", "3", kTop, {0.f, 360.f}, {560.f, 380.f}, 300);
    count.color = kOrange;
    count.outlineWidth = 14;
    refs.countdownText = &count;
    // The countdown component goes on the panel's root, the object listed in popupList, and not on
    // the card. It writes to the same text that the refs expose, so "3" is only the first thing
    // shown.
    auto& resume = root.AddComponent<ui::ResumePopup>();
    resume.txtTime = &count;
    refs.resumePopup = &resume;
}

// One column of the mode choice: a tile with the dinosaur that mode leads up to, and its button 20
// below the tile. At x = -220 and 220 the 390 wide columns leave 50 between them and 45 to each
// side of the card.
void ModeOption(World& w, GameObject& card, float x, const char* name, const std::string& op,
                const char* label, UiSkin skin, const char* dino, const char* topLevel) {
    GameObject& tile = Tile(w, card, std::string(label) + "Tile", {x, 450.f}, {390.f, 500.f});
    Picture(w, tile, "Dino", dino, {0.f, 180.f}, {300.f, 300.f});
    Label(w, tile, "UpTo", "Up to", kTop, {0.f, 365.f}, {300.f, 56.f}, 40, kBodyInk);
    Label(w, tile, "TopLevel", topLevel, kTop, {0.f, 430.f}, {300.f, 76.f}, 64, kInk);
    PillButton(w, card, name, op, label, skin, {x, 800.f}, {390.f, 160.f});
}

void BuildChooseMode(World& w, GameObject& root) {
    GameObject& card = Card(w, root, "Choose Mode", {920.f, 940.f});
    Label(w, card, "Subtitle", "How big will you grow?", kTop, {0.f, 150.f}, {800.f, 70.f},
          kBodyFont, kBodyInk);
    // Picture and caption are separate literals and must change together; the caption is one
    // higher than the picture's index, as in dino_13 with Lv 14.
    ModeOption(w, card, -220.f, "NormalModeAdsButton", Op("NormalModeAdsButton"), "Normal",
               UiSkin::ButtonGreen, "dino_13", "Lv 14");
    ModeOption(w, card, 220.f, "HardModeAdsButton", Op("HardModeAdsButton"), "Hard",
               UiSkin::ButtonRed, "dino_18", "Lv 19");
}

/// A titled card with an icon and one line; its popup fills in the rest.
void BuildFrame(World& w, GameObject& root, const char* title, const char* icon, const char* body) {
    GameObject& card = Card(w, root, title, {820.f, 600.f});
    Disc(w, card, "IconSpot", {0.f, 250.f}, 210.f, kSpotFill);
    Picture(w, card, "Icon", icon, {0.f, 250.f}, {160.f, 160.f});
    Label(w, card, "Body", body, kTop, {0.f, 460.f}, {720.f, 120.f}, kBodyFont, kBodyInk);
}

}  // namespace

PopupRefs BuildPopups(World& world, GameObject& canvas, core::PlayerStatsSO& stats,
                      core::GameManager& gameManager) {
    PopupRefs refs;
    // Creates one panel and records it before returning it. The slot comes from the popup's index,
    // not from the order of the calls below, so a popup without a call here would leave a null
    // entry in popupList.
    auto root = [&](Popup popup, const char* shortTitle) -> GameObject& {
        const std::size_t i = ui::Index(popup);
        GameObject& r = PopupRoot(world, canvas, "Popup" + std::to_string(i) + "_" + shortTitle);
        refs.popupList[i] = &r;
        return r;
    };
    root(Popup::Dead, "Dead");  // content: BuildRunFlowPopups
    BuildBreakthrough(world, root(Popup::Breakthrough, "Breakthrough"), stats, gameManager, refs);
    BuildPause(world, root(Popup::Pause, "Pause"));
    root(Popup::Wheel, "Wheel");
    root(Popup::EndScreen, "EndScreen");
    BuildTutorial(world, root(Popup::Tutorial, "Tutorial"));
    root(Popup::Reward, "Reward");
    // The amounts and durations in these offer texts are plain literals. They are not read from
    // the rules that run the boosts, so both have to be changed together.
    BuildFrame(world, root(Popup::BombOffer, "BombOffer"), "Bomb", "icon_bomb",
               "Blast every dinosaur nearby!");
    BuildFrame(world, root(Popup::DoubleOffer, "DoubleOffer"), "Double EXP", "icon_x2",
               "Twice the EXP for 15 seconds!");
    BuildFrame(world, root(Popup::StackOffer, "StackOffer"), "Giant", "icon_plus10",
               "Grow 10 levels for 10 seconds!");
    BuildResume(world, root(Popup::Resume, "Resume"), refs);
    BuildChooseMode(world, root(Popup::ChooseMode, "ChooseMode"));
    BuildFrame(world, root(Popup::Extra, "Extra"), "Extra", "icon_gear", "More to come!");
    // Runs last because it receives the whole list: by now each panel exists and is in its slot.
    BuildOfferPopups(world, refs.popupList);
    return refs;
}

// This and the next two functions only forward to the file's private helpers, so panels filled by
// other builders get the same margins, ribbon and button layout.
GameObject& PopupCard(World& world, GameObject& root, const std::string& title, Vec2 size,
                      float dy) {
    return Card(world, root, title, size, dy);
}

engine::Button& PopupPillButton(World& world, GameObject& parent, const std::string& name,
                                const std::string& operation, const std::string& text, UiSkin skin,
                                Vec2 offset, Vec2 size, const std::string& icon) {
    return PillButton(world, parent, name, operation, text, skin, offset, size, icon);
}

engine::Button& PopupTextButton(World& world, GameObject& parent, const std::string& name,
                                const std::string& operation, const std::string& text,
                                Vec2 offset) {
    return TextButton(world, parent, name, operation, text, offset);
}

// Copies the pointers as they are at the time of the call; a button stored in the refs afterwards
// does not reach the manager. Call it once the builders that own those buttons have run, otherwise
// null is handed over.
void ConnectPopups(const PopupRefs& refs, ui::PopupManager& manager) {
    manager.popupList = refs.popupList;
    manager.SpinButton = refs.SpinButton;
    manager.CloseButton = refs.CloseButton;
    manager.NextButton = refs.NextButton;
    manager.ReplayButton = refs.ReplayButton;
    manager.NoThanksButton = refs.NoThanksButton;
    manager.NoThanksButtonGO = refs.NoThanksButtonGO;
}

}  // namespace app
