/*
 * Assembles the rating prompt's object tree under a canvas: an inactive full-screen dim holding
 * one card, and in that card two groups laid over each other. BuildRatingPanel creates the
 * PanelRating component first and passes it to both step builders, which write their buttons and
 * group objects into its fields; no press is handled here. The star picture names have to be set
 * before step 1 is built, because its stars read one of them. Step 2 is left inactive, so step 1
 * is on view once the root is activated.
 */
#include "app/scene/RatingBuilder.h"
#include "app/scene/PopupBuilder.h"

#include <array>

#include "app/content/art/UiSkinArt.h"
#include "app/scene/UiKit.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/PanelRating.h"

// Layout numbers are reference pixels; inside the card they place an element's centre
// relative to the card's top centre, as the other popups do.
namespace app {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::World;

constexpr int kBodyFont = 46, kButtonFont = 60;

using ui_kit::kBodyInk;
using ui_kit::kDeclineGrey;
const Color kDim = Color::Hex(0x1a1020, 0.62f);
const Color kSpotFill = Color::Hex(0xfbe9c8);

using ui_kit::kCentre;
using ui_kit::kTop;
constexpr Vec2 kCardSize{880.f, 860.f};
// The panel skin's shadow margins (as the other popups' cards use them).
constexpr float kButtonLift = 8.f;
// Stars 136 wide at a pitch of 150 leave gaps of 14; five of them span 736, which fits the
// 800-wide spot behind them.
constexpr float kStarSize = 136.f, kStarPitch = 150.f, kStarsY = 330.f;

using ui_kit::BoldLabel;
using ui_kit::Picture;

engine::Text& Label(World& w, GameObject& parent, const std::string& name, const std::string& text,
                    Vec2 offset, Vec2 size, int font, Color color) {
    return ui_kit::Label(w, parent, name, text, kTop, offset, size, font, color);
}

// The label box is narrower than the pill by half its height, to keep the text off the rounded
// ends, and is raised by kButtonLift: a 540 by 160 pill gets a 460 by 99.2 box set 8 above its
// middle. The skin's name uses whole pixels, so fractions in `size` are cut off.
engine::Button& PillButton(World& w, GameObject& parent, const std::string& name,
                           const std::string& text, UiSkin skin, Vec2 offset, Vec2 size) {
    GameObject& o = ui_kit::Centred(w, parent, name, kTop, offset, size);
    o.AddComponent<engine::Image>().picture =
        UiSkinName(skin, static_cast<int>(size.x), static_cast<int>(size.y));
    auto& button = o.AddComponent<engine::Button>();
    BoldLabel(w, o, "Label", text, kCentre, {0.f, -kButtonLift},
              {size.x - size.y * 0.5f, size.y * 0.62f}, kButtonFont);
    return button;
}

// The label is placed from the box's top centre, so half the height, 50, brings it to the middle.
// Boxes are 360 wide; at -200 and 200 they leave a strip of 40 between Later and Never.
engine::Button& TextButton(World& w, GameObject& parent, const std::string& name,
                           const std::string& text, Vec2 offset) {
    constexpr Vec2 kSize{360.f, 100.f};
    GameObject& o = ui_kit::Centred(w, parent, name, kTop, offset, kSize);
    // An invisible backing makes the whole box pressable, not only the letters.
    o.AddComponent<engine::Image>().color = Color::Clear();
    auto& button = o.AddComponent<engine::Button>();
    Label(w, o, "Label", text, {0.f, kSize.y * 0.5f}, kSize, kBodyFont, kDeclineGrey);
    return button;
}

// Stretching the group over the card gives both steps the card's own top centre as their origin,
// so offsets mean the same in either.
GameObject& Group(World& w, GameObject& card, const char* name) {
    GameObject& group = w.CreateObject(name, &card);
    group.AddComponent<engine::RectTransform>().StretchToParent();
    return group;
}

void BuildStep1(World& w, GameObject& card, services::PanelRating& panel) {
    GameObject& step = Group(w, card, "Step1");
    panel._step1 = &step;
    Label(w, step, "Question", "How much fun was your run?", {0.f, 170.f}, {780.f, 70.f}, kBodyFont,
          kBodyInk);
    auto& spot = ui_kit::Centred(w, step, "StarSpot", kTop, {0.f, kStarsY}, {800.f, 190.f})
                     .AddComponent<engine::Image>();
    spot.color = kSpotFill;
    spot.cornerRadius = 95.f;
    spot.raycastTarget = false;
    for (int i = 0; i < services::PanelRating::kStarCount; ++i) {
        // Centres the row on the card: star 0 lies at (0 - 2) * 150 = -300, star 2 at 0, star 4 at
        // 300. The 2 is the middle index of five, so it has to change along with kStarCount.
        const float x = (static_cast<float>(i) - 2.f) * kStarPitch;
        GameObject& star = ui_kit::Centred(w, step, "Star" + std::to_string(i + 1), kTop,
                                           {x, kStarsY}, {kStarSize, kStarSize});
        auto& image = star.AddComponent<engine::Image>();
        image.picture = panel._silverStar;
        image.preserveAspect = true;
        // Pushed from left to right, so index 0 is Star1 and index 4 is Star5.
        panel._btnArray.push_back(&star.AddComponent<engine::Button>());
    }
    Label(w, step, "Hint", "Tap a star to rate us!", {0.f, 470.f}, {780.f, 60.f}, 38, kBodyInk);
    panel._btnRate =
        &PillButton(w, step, "Rate", "Rate", UiSkin::ButtonGreen, {0.f, 600.f}, {540.f, 160.f});
    panel._btnLater = &TextButton(w, step, "Later", "Later", {-200.f, 760.f});
    panel._btnNever = &TextButton(w, step, "Never", "Never", {200.f, 760.f});
}

void BuildStep2(World& w, GameObject& card, services::PanelRating& panel) {
    GameObject& step = Group(w, card, "Step2");
    panel._step2 = &step;
    auto& spot = ui_kit::Centred(w, step, "IconSpot", kTop, {0.f, 280.f}, {220.f, 220.f})
                     .AddComponent<engine::Image>();
    spot.color = kSpotFill;
    // Half the box's side, which makes the spot a full circle.
    spot.cornerRadius = 110.f;
    spot.raycastTarget = false;
    Picture(ui_kit::Centred(w, step, "Icon", kTop, {0.f, 280.f}, {170.f, 170.f}), "dino_0")
        .preserveAspect = true;
    Label(w, step, "Thanks", "Thanks! How can we make it more fun?", {0.f, 470.f}, {760.f, 130.f},
          kBodyFont, kBodyInk);
    panel._btnGiveFeedback = &PillButton(w, step, "GiveFeedback", "Give feedback",
                                         UiSkin::ButtonOrange, {0.f, 640.f}, {600.f, 160.f});
    panel._btnNoThanks = &TextButton(w, step, "NoThanks", "No thanks", {0.f, 790.f});
    step.SetActive(false);
}
}  // namespace

services::PanelRating& BuildRatingPanel(World& world, GameObject& canvas,
                                        const std::string& feedbackUrl) {
    GameObject& root = world.CreateObject("PanelRating", &canvas, false);
    root.AddComponent<engine::RectTransform>().StretchToParent();
    root.AddComponent<engine::Image>().color = kDim;  // dims the end screen, takes the pointer
    auto& panel = root.AddComponent<services::PanelRating>();
    panel._goldStar = "icon_star";
    panel._silverStar = "icon_star_empty";
    panel.feedbackUrl = feedbackUrl;
    GameObject& card = PopupCard(world, root, "Rate Us", kCardSize);
    BuildStep1(world, card, panel);
    BuildStep2(world, card, panel);
    // Comes last, when the button pointers of both steps are in place.
    panel.RegisterOperations();
    return panel;
}

}  // namespace app
