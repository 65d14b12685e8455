/*
 * Fills the offer panels of the popup list from a table whose rows each give a panel, its title,
 * pictures and texts, and two operations. For a row whose panel exists, the old card is taken out,
 * then a new one is built from the icon down to the decline button. One string serves both as a
 * button's object name and as the PopupManager operation it calls, so the two cannot drift apart.
 */
#include "app/scene/OfferPopupBuilder.h"
#include "app/scene/PopupBuilder.h"

#include <string>

#include "app/content/art/UiSkinArt.h"
#include "app/scene/UiKit.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Layout numbers are reference pixels; inside a card they place an element's centre
// relative to the card's top centre. The card's look matches the other popups'.
namespace app {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::World;

using ui_kit::kBodyInk;
const Color kHintInk = Color::Hex(0x8a6a52);
using ui_kit::kDeclineGrey;

using ui_kit::kCentre;
using ui_kit::kTop;
// The rows below must fit into these 1080 pixels without touching: the bubble spans 190 to 550,
// the body 605 to 695, the hint 705 to 765, the watch button 785 to 955 and the decline button 975
// to 1065.
constexpr Vec2 kCardSize{860.f, 1080.f};
constexpr int kBodyFont = 50;
constexpr int kHintFont = 38;
constexpr int kButtonFont = 60;
constexpr float kButtonLift = 8.f;
constexpr float kIconOnButton = 96.f;

// The offer's big icon: a glow, the item's bubble and its icon.
constexpr float kIconY = 370.f;
constexpr float kGlowSide = 440.f;
constexpr float kBubbleSide = 360.f;
constexpr float kBigIconSide = 210.f;
constexpr float kBodyY = 650.f;
constexpr float kHintY = 735.f;
constexpr float kWatchY = 870.f;
constexpr Vec2 kWatchSize{600.f, 170.f};
constexpr float kCloseY = 1020.f;
constexpr Vec2 kCloseSize{420.f, 90.f};

struct Offer {
    ui::Popup popup;
    const char* title;
    const char* bubble;
    const char* icon;
    Color glow;
    const char* body;
    // Navigation.cpp lists these names among its main buttons and the close names among its back
    // buttons, so a renamed operation has to change there too.
    const char* watch;  // the watch button's object and operation
    const char* close;  // the decline button's object and operation
};

// The popup field picks the panel, so the order of rows does not matter. The seconds are plain
// text, not tied to the boost's real duration.
const Offer kOffers[] = {
    {ui::Popup::BombOffer, "Bomb!", "item_bubble_bomb", "icon_bomb", Color::Hex(0xff6a4a),
     "Blast every dinosaur around you!", "WatchAdsBomb", "CloseBombPopup"},
    {ui::Popup::DoubleOffer, "Double EXP", "item_bubble_double", "icon_x2", Color::Hex(0xffc93a),
     "Double EXP for 15 s", "WatchAdsDouble", "CloseDoublePopup"},
    {ui::Popup::StackOffer, "Giant!", "item_bubble_stack", "icon_plus10", Color::Hex(0x7fe06a),
     "Become a giant for 10 s", "WatchAdsStack", "CloseStackPopup"},
};

using ui_kit::Label;

engine::Text& BoldLabel(World& w, GameObject& parent, const std::string& name,
                        const std::string& text, Vec2 offset, Vec2 size, int fontSize) {
    return ui_kit::BoldLabel(w, parent, name, text, kCentre, offset, size, fontSize);
}

void WatchButton(World& w, GameObject& card, const std::string& name) {
    GameObject& o = ui_kit::Centred(w, card, name, kTop, {0.f, kWatchY}, kWatchSize);
    o.AddComponent<engine::Image>().picture = UiSkinName(
        UiSkin::ButtonGreen, static_cast<int>(kWatchSize.x), static_cast<int>(kWatchSize.y));
    o.AddComponent<engine::Button>().operation = "PopupManager." + name;
    // The icon's centre lies 0.55 of the height in from the left edge: -300 + 93.5 = -206.5 from
    // the button's middle.
    const float iconX = -kWatchSize.x * 0.5f + kWatchSize.y * 0.55f;
    auto& icon = ui_kit::Centred(w, o, "Icon", kCentre, {iconX, -kButtonLift},
                                 {kIconOnButton, kIconOnButton})
                     .AddComponent<engine::Image>();
    icon.picture = "icon_video";
    icon.raycastTarget = false;
    // The label moves right by 43.2 to make room for the icon, and its width shrinks to 600 - 85 -
    // 86.4 = 428.6.
    const float shift = kIconOnButton * 0.45f;
    BoldLabel(w, o, "Label", "Get it!", {shift, -kButtonLift},
              {kWatchSize.x - kWatchSize.y * 0.5f - 2.f * shift, kWatchSize.y * 0.62f},
              kButtonFont);
}

void CloseButton(World& w, GameObject& card, const std::string& name) {
    GameObject& o = ui_kit::Centred(w, card, name, kTop, {0.f, kCloseY}, kCloseSize);
    o.AddComponent<engine::Button>().operation = "PopupManager." + name;
    Label(w, o, "Label", "No thanks", kCentre, {}, kCloseSize, kBodyFont - 6, kDeclineGrey);
}

void BuildOffer(World& w, GameObject& panel, const Offer& offer) {
    // The placeholder card leaves the panel now, so lookups by path find the offer's.
    if (GameObject* old = panel.FindChild("Card")) {
        old->transform().SetParent(nullptr);
        // Once detached, the old card no longer gets its inactive state from the panel, so it is
        // switched off itself.
        old->SetActive(false);
        w.Destroy(*old);
    }
    GameObject& card = PopupCard(w, panel, offer.title, kCardSize);
    // Glow, bubble and icon share one centre and are created from back to front, each smaller than
    // the one before.
    ui_kit::Disc(w, card, "IconGlow", kTop, {0.f, kIconY}, kGlowSide, offer.glow.WithAlpha(0.35f));
    ui_kit::Figure(w, card, "Bubble", offer.bubble, kTop, {0.f, kIconY},
                   {kBubbleSide, kBubbleSide});
    ui_kit::Figure(w, card, "Icon", offer.icon, kTop, {0.f, kIconY}, {kBigIconSide, kBigIconSide});
    Label(w, card, "Body", offer.body, kTop, {0.f, kBodyY}, {780.f, 90.f}, kBodyFont, kBodyInk);
    Label(w, card, "Hint", "Watch a short video to get it", kTop, {0.f, kHintY}, {760.f, 60.f},
          kHintFont, kHintInk);
    WatchButton(w, card, offer.watch);
    CloseButton(w, card, offer.close);
}
}  // namespace

void BuildOfferPopups(World& world, const std::array<GameObject*, ui::kPopupCount>& popupList) {
    // A null entry in the list skips its offer and leaves the others to be built.
    for (const Offer& offer : kOffers)
        if (GameObject* panel = popupList[ui::Index(offer.popup)]) BuildOffer(world, *panel, offer);
}

}  // namespace app
