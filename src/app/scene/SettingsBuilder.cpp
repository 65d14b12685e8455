/*
 * Assembles the settings panel as a tree of UI objects and wires it to the components that run it.
 * BuildSettingsPanel lays a dim and a card under the given root, then puts the controller,
 * animator, slide and canvas group on that same root; the controller and the slide share one
 * animator. Buttons get operation names such as "SettingController.ToggleSound" instead of
 * callbacks, so a renamed operation has to be changed here too. BuildGameSettings clears the
 * popup's placeholder, builds the panel with the home button, and adds the gears and the popup
 * component that hears when the slide has closed.
 */
#include "app/scene/SettingsBuilder.h"

#include <algorithm>
#include <string>

#include "app/content/art/UiSkinArt.h"
#include "app/scene/UiKit.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ReferenceScreen.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/HouseAdOverlay.h"
#include "ui/RestoreVolumes.h"
#include "ui/SettingController.h"
#include "ui/SettingPanelSlide.h"
#include "ui/SettingsPopup.h"

// Layout numbers are reference pixels (1080 x 1920, y down); inside the card they place an
// element's centre from the card's top-left corner.
namespace app {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::World;
using ui_kit::Box;

using ui_kit::kBodyInk;
using ui_kit::kInk;
const Color kDim = Color::Hex(0x1a1020, 0.62f);
const Color kRowFill = Color::Hex(0xf6e2bb);

constexpr Vec2 kScreen = engine::kReferenceScreen;
constexpr float kCardWidth = 820.f;
// The home button needs 220 more pixels: without it the last row ends at 580 + 75 = 655 in a 730
// card, with it the button ends at 805 + 80 = 885 in a 950 card.
constexpr float kCardHeightWithHome = 950.f;
constexpr float kCardHeight = 730.f;
constexpr float kSlideSeconds = 0.35f;
// In a run the panel also opens over the pause card, whose medium-rectangle ad takes the
// bottom of the screen: the card (and its Menu button) ends this far above the ad.
constexpr float kAdClearance = 30.f;

constexpr float kRibbonWidth = 900.f, kRibbonHeight = 150.f;
constexpr float kRibbonRise = 40.f;  // how far the ribbon sticks out above the card
constexpr float kRibbonTextLift = 14.f;
constexpr int kTitleFont = 68;

// The three rows are centred at 240, 410 and 580; at 150 tall they leave 20 pixels between them,
// so a taller row needs a larger step.
constexpr float kFirstRowY = 240.f, kRowStep = 170.f;
constexpr Vec2 kRowSize{700.f, 150.f};
constexpr float kRowRadius = 40.f;
constexpr float kToggleSide = 124.f;
constexpr float kToggleX = 110.f;  // from the row's left edge
constexpr int kRowFont = 58;

constexpr Vec2 kHomeSize{520.f, 160.f};
constexpr float kHomeY = 805.f;
constexpr int kButtonFont = 60;
constexpr float kButtonLift = 8.f;  // the pill's face sits above its darker lip
constexpr float kIconShare = 0.62f;
constexpr float kCloseSide = 110.f;

// Mirrors the panel skin's shadow margins, so the card's contents line up with what shows.
constexpr float kPanelShadowShare = 0.035f, kPanelOutline = 7.f;
// These add up to 2, so the frame grows by two margins in height just as it does in width. Card's
// margin formula depends on that sum.
constexpr float kPanelTopShare = 0.6f, kPanelBottomShare = 1.4f;

// The run's gears: under the score plate, and under the pause card.
constexpr Vec2 kHudGearCentre{1000.f, 252.f};
constexpr float kHudGearSide = 112.f;
constexpr float kPauseGearBelowCard = 75.f;
constexpr float kPauseGearSide = 150.f;

// Skin names take whole pixels, and the cast drops the fraction: a frame 969.77 wide asks for a
// 969 skin.
[[nodiscard]] int Px(float v) {
    return static_cast<int>(v);
}

engine::Text& Label(GameObject& o, const std::string& text, int fontSize, Color color) {
    auto& label = o.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

engine::Text& BoldLabel(GameObject& o, const std::string& text, int fontSize) {
    auto& label = Label(o, text, fontSize, Color::White());
    label.outlineColor = kInk;
    label.outlineWidth = std::max(3, fontSize / 12);
    return label;
}

/// Where the card's centre rests: the middle of the screen, or clear of the ad below.
[[nodiscard]] float ShownCentreY(bool withHome, float height) {
    if (!withHome) return kScreen.y * 0.5f;
    // Works upward from the ad: its top less the clearance is where the card's bottom edge rests,
    // and the centre is half a height above that. For the 950 card this is the ad's top minus 505.
    return static_cast<float>(services::house_art::kMRecTop) - kAdClearance - height * 0.5f;
}

/// A cream card with the title ribbon across its top edge.
GameObject& Card(World& w, GameObject& root, Vec2 centre, Vec2 size) {
    GameObject& card = Box(w, root, "Card", centre, size);
    const float shortSide = std::min(size.x, size.y);
    // The margin is a share of the frame's own short side, which itself contains two margins, so m
    // = 2 * share * (shortSide + 2m) + outline is solved for m here. With a short side of 820 that
    // is (57.4 + 7) / 0.86, about 74.9.
    const float margin =
        (2.f * kPanelShadowShare * shortSide + kPanelOutline) / (1.f - 4.f * kPanelShadowShare);
    const Vec2 frame{size.x + 2.f * margin, size.y + (kPanelTopShare + kPanelBottomShare) * margin};
    // More of the margin lies below the card than above it (1.4 against 0.6), so the frame's
    // centre moves down by 0.4 margins, about 30 pixels for the run's card, to keep the visible
    // face on the card's box.
    ui_kit::Picture(
        Box(w, card, "Frame",
            {size.x * 0.5f, size.y * 0.5f + (kPanelBottomShare - kPanelTopShare) * margin * 0.5f},
            frame),
        UiSkinName(UiSkin::Panel, Px(frame.x), Px(frame.y)));
    GameObject& ribbon = Box(w, card, "Ribbon", {size.x * 0.5f, kRibbonHeight * 0.5f - kRibbonRise},
                             {kRibbonWidth, kRibbonHeight});
    ui_kit::Picture(ribbon, UiSkinName(UiSkin::TitleRibbon, Px(kRibbonWidth), Px(kRibbonHeight)));
    BoldLabel(Box(w, ribbon, "Title", {kRibbonWidth * 0.5f, kRibbonHeight * 0.5f - kRibbonTextLift},
                  {kRibbonWidth * 0.7f, kRibbonHeight * 0.6f}),
              "Settings", kTitleFont);
    // Taps on the card between its buttons stop there.
    card.AddComponent<engine::Image>().color = Color::Hex(0xffffff, 0.f);
    return card;
}

// Picture makes its image ignore the pointer, so the face is switched back on while the icon stays
// off and cannot take taps meant for the button. ToggleRow finds the icon by the name "Icon", so
// that name must stay. The caller sets the operation.
engine::Button& RoundButton(World& w, GameObject& parent, const std::string& name, Vec2 centre,
                            float side, UiSkin skin, const std::string& icon) {
    GameObject& o = Box(w, parent, name, centre, {side, side});
    ui_kit::Picture(o, UiSkinName(skin, Px(side), Px(side))).raycastTarget = true;
    ui_kit::Picture(
        Box(w, o, "Icon", {side * 0.5f, side * 0.46f}, {side * kIconShare, side * kIconShare}),
        icon)
        .preserveAspect = true;
    return o.AddComponent<engine::Button>();
}

/// One toggle row: a recessed strip with the round toggle at its left and its name.
engine::Image& ToggleRow(World& w, GameObject& card, const std::string& name, float y,
                         const std::string& text, const std::string& icon) {
    GameObject& row = Box(w, card, name + "Row", {kCardWidth * 0.5f, y}, kRowSize);
    auto& fill = row.AddComponent<engine::Image>();
    fill.color = kRowFill;
    fill.cornerRadius = kRowRadius;
    fill.raycastTarget = false;
    engine::Button& toggle = RoundButton(w, row, name + "Button", {kToggleX, kRowSize.y * 0.5f},
                                         kToggleSide, UiSkin::ButtonBlue, icon);
    // The operation is put together from the row's name, not its visible text: the row showing
    // "Vibration" is named "Haptic" and runs SettingController.ToggleHaptic. Renaming a row
    // therefore changes what its button calls.
    toggle.operation = "SettingController.Toggle" + name;
    engine::Text& label =
        Label(Box(w, row, "Label", {kToggleX + 90.f + 220.f, kRowSize.y * 0.5f}, {440.f, 90.f}),
              text, kRowFont, kBodyInk);
    label.horizontalAlign = engine::HorizontalAlign::Left;
    // What goes back is the icon's image and not the button, so the controller's soundButton,
    // musicButton and hapticButton point at pictures.
    return *toggle.gameObject().FindChild("Icon")->GetComponent<engine::Image>();
}

void HomeButton(World& w, GameObject& card) {
    GameObject& o = Box(w, card, "HomeButton", {kCardWidth * 0.5f, kHomeY}, kHomeSize);
    ui_kit::Picture(o, UiSkinName(UiSkin::ButtonOrange, Px(kHomeSize.x), Px(kHomeSize.y)))
        .raycastTarget = true;
    o.AddComponent<engine::Button>().operation = "SettingController.HomeButton";
    constexpr float kIcon = 100.f;
    // The icon is centred at x = 99, and the label's centre moves 40 pixels right of the middle to
    // make room for it.
    ui_kit::Picture(
        Box(w, o, "Icon", {kHomeSize.y * 0.62f, kHomeSize.y * 0.5f - kButtonLift}, {kIcon, kIcon}),
        "icon_home")
        .preserveAspect = true;
    BoldLabel(
        Box(w, o, "Label", {kHomeSize.x * 0.5f + kIcon * 0.4f, kHomeSize.y * 0.5f - kButtonLift},
            {kHomeSize.x - kIcon * 2.f, kHomeSize.y * 0.62f}),
        "Menu", kButtonFont);
}

void CloseButton(World& w, GameObject& card) {
    GameObject& o =
        Box(w, card, "CloseSettings", {kCardWidth - 30.f, 30.f}, {kCloseSide, kCloseSide});
    ui_kit::Picture(o, UiSkinName(UiSkin::ButtonRed, Px(kCloseSide), Px(kCloseSide)))
        .raycastTarget = true;
    o.AddComponent<engine::Button>().operation = "SettingController.OpenSetting";
    BoldLabel(Box(w, o, "Mark", {kCloseSide * 0.5f, kCloseSide * 0.46f}, {kCloseSide, kCloseSide}),
              "\u2716", 54);
}

}  // namespace

SettingsRefs BuildSettingsPanel(World& w, GameObject& root, bool withHome) {
    SettingsRefs refs;
    refs.root = &root;
    GameObject& dim = w.CreateObject("SettingsDim", &root);
    dim.AddComponent<engine::RectTransform>().StretchToParent();
    auto& dimImage = dim.AddComponent<engine::Image>();
    dimImage.color = kDim;

    const float height = withHome ? kCardHeightWithHome : kCardHeight;
    const float shownY = ShownCentreY(withHome, height);
    GameObject& card = Card(w, root, {kScreen.x * 0.5f, shownY}, {kCardWidth, height});
    refs.panel = &card;
    auto& settings = root.AddComponent<ui::SettingController>();
    settings.animator = &root.AddComponent<engine::Animator>();
    settings.SoundIcon = {"icon_sound", "icon_sound_off"};
    settings.MusicIcon = {"icon_music", "icon_music_off"};
    settings.HapticIcon = {"icon_vibration", "icon_vibration_off"};
    settings.soundButton = &ToggleRow(w, card, "Sound", kFirstRowY, "Sound", "icon_sound");
    settings.musicButton =
        &ToggleRow(w, card, "Music", kFirstRowY + kRowStep, "Music", "icon_music");
    settings.hapticButton =
        &ToggleRow(w, card, "Haptic", kFirstRowY + 2.f * kRowStep, "Vibration", "icon_vibration");
    if (withHome) HomeButton(w, card);
    CloseButton(w, card);
    refs.controller = &settings;

    auto& slide = root.AddComponent<ui::SettingPanelSlide>();
    slide.animator = settings.animator;
    slide.panel = card.GetComponent<engine::RectTransform>();
    slide.dim = &dimImage;
    slide.blocker = &root.AddComponent<engine::CanvasGroup>();
    slide.shownY = shownY;
    // The hidden centre lies one card height below the screen's bottom edge: 1920 + 950 = 2870
    // puts the card's top at 2395, low enough to hide the ribbon and frame that stick out above
    // it.
    slide.hiddenY = kScreen.y + height;
    slide.seconds = kSlideSeconds;
    refs.slide = &slide;
    return refs;
}

engine::Button& BuildSettingsGear(World& w, GameObject& parent, const std::string& name,
                                  Vec2 centre, float side, const char* operation) {
    engine::Button& gear =
        RoundButton(w, parent, name, centre, side, UiSkin::ButtonBlue, "icon_gear");
    gear.operation = operation;
    return gear;
}

// The placeholder has to go before the panel is built, since the new card is also named "Card" and
// the lookup could no longer tell them apart. A missing placeholder is skipped, and a missing
// pause card leaves only the HUD gear.
ui::SettingController* BuildGameSettings(World& w, GameObject& extraPopup, GameObject& hudRoot,
                                         GameObject& pausePopup) {
    // The popup table's placeholder card makes way, and the popup's own dim, which would
    // not fade with the slide, goes clear: the panel brings its own.
    if (GameObject* placeholder = extraPopup.FindChild("Card")) w.Destroy(*placeholder);
    if (auto* image = extraPopup.GetComponent<engine::Image>()) image->color.a = 0.f;
    const SettingsRefs refs = BuildSettingsPanel(w, extraPopup, true);

    engine::Button& gear = BuildSettingsGear(w, hudRoot, "SettingsButton", kHudGearCentre,
                                             kHudGearSide, "SettingsPopup.Show");
    auto& popup = gear.gameObject().AddComponent<ui::SettingsPopup>();
    popup.panelRoot = &extraPopup;
    popup.settings = refs.controller;
    // The callback keeps a reference to the component on the HUD gear, so the gear must stay alive
    // for as long as the slide can close.
    refs.slide->onClosed = [&popup] { popup.Closed(); };
    gear.gameObject().AddComponent<ui::RestoreVolumes>();

    if (GameObject* card = pausePopup.FindChild("Card")) {
        const Vec2 size = card->GetComponent<engine::RectTransform>()->sizeDelta;
        // The 75 pixel offset is half the gear's 150, so its top edge touches the card's bottom
        // edge. It names the same operation as the HUD gear but gets no SettingsPopup of its own.
        BuildSettingsGear(w, *card, "PauseSettingsButton",
                          {size.x * 0.5f, size.y + kPauseGearBelowCard}, kPauseGearSide,
                          "SettingsPopup.Show");
    }
    return refs.controller;
}

}  // namespace app
