/*
 * Fills panels that already exist in PopupRefs with the content of the run's opening and end: the
 * wheel, its reward, the dead popup and the end screen, plus additions to the breakthrough and
 * pause panels. BuildRunFlowPopups defines the wheel art first, since the wheel refers to its
 * pictures by name, then fills the panels one by one. Buttons built without an operation name go
 * back to the caller through PopupRefs. The wheel and the countdown come back in RunFlowRefs, for
 * ConnectRunFlow to pass to the PopupManager.
 */
#include "app/scene/RunFlowPopupBuilder.h"

#include <string>
#include <vector>

#include "app/data/GameData.h"
#include "app/content/art/WheelArt.h"
#include "app/scene/PopupBuilder.h"
#include "app/scene/UiKit.h"
#include "core/GameManager.h"
#include "core/Records.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/packages/SpinWheel.h"
#include "ui/BreakthroughPreview.h"
#include "ui/DeadTimePopup.h"
#include "ui/EndScreenTitle.h"
#include "ui/PopupDead.h"
#include "ui/PopupManager.h"
#include "ui/PopupPause.h"
#include "world/BreakthroughDinoSpawn.h"
#include "world/CheckReward.h"
#include "world/DeadDinoSpawn.h"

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
const Color kGold = Color::Hex(0xffc93a);
const Color kSpotFill = Color::Hex(0xfbe9c8);
const Color kTrough = Color::Hex(0x2b1d1a, 0.18f);
const Color kRecess = Color::Hex(0xf0d9ae);

using ui_kit::kTop;
constexpr int kBodyFont = 44;
constexpr Vec2 kPillSize{620.f, 170.f};

GameObject& Box(World& w, GameObject& parent, const std::string& name, Vec2 offset, Vec2 size,
                Vec2 anchor = kTop) {
    return ui_kit::Centred(w, parent, name, anchor, offset, size);
}

engine::Image& Picture(World& w, GameObject& parent, const std::string& name,
                       const std::string& picture, Vec2 offset, Vec2 size) {
    return ui_kit::Figure(w, parent, name, picture, kTop, offset, size);
}

engine::Image& Disc(World& w, GameObject& parent, const std::string& name, Vec2 offset,
                    float diameter, Color color) {
    return ui_kit::Disc(w, parent, name, kTop, offset, diameter, color);
}

// BoldLabel takes no colour, so the outlined path sets it afterwards; the plain path passes it
// straight on.
engine::Text& Label(World& w, GameObject& parent, const std::string& name, const std::string& text,
                    Vec2 offset, Vec2 size, int fontSize, Color color, bool outlined = false) {
    if (!outlined) return ui_kit::Label(w, parent, name, text, kTop, offset, size, fontSize, color);
    engine::Text& label = ui_kit::BoldLabel(w, parent, name, text, kTop, offset, size, fontSize);
    label.color = color;
    return label;
}

/// One inactive picture per level, stacked at the same spot; a display shows one.
std::vector<GameObject*> DinoEntries(World& w, GameObject& parent, int count, Vec2 offset,
                                     float side) {
    std::vector<GameObject*> entries;
    // An entry's position in the list equals its level: a count of 3 gives dino_0, dino_1 and
    // dino_2 at indices 0 to 2. Keep this order, since the list carries no other record of the
    // level.
    for (int level = 0; level < count; ++level) {
        const std::string picture = "dino_" + std::to_string(level);
        GameObject& entry = Picture(w, parent, picture, picture, offset, {side, side}).gameObject();
        entry.SetActive(false);
        entries.push_back(&entry);
    }
    return entries;
}

// Names the operation of a button that is not stored in PopupRefs: "AdsRewardButton" becomes
// "PopupManager.AdsRewardButton".
std::string Op(const char* name) {
    return std::string("PopupManager.") + name;
}

platform::SpinWheel& BuildWheel(World& w, GameObject& root, const WheelData& data,
                                PopupRefs& refs) {
    constexpr float kWheelY = 660.f;
    GameObject& card = PopupCard(w, root, "Lucky Spin!", {960.f, 1420.f});
    Label(w, card, "Subtitle", "Spin for a head start!", {0.f, 165.f}, {820.f, 70.f}, kBodyFont,
          kBodyInk);
    GameObject& wheelObj = Box(w, card, "PrizeWheel", {0.f, kWheelY},
                               {static_cast<float>(kWheelRimPx), static_cast<float>(kWheelRimPx)});
    // Children are placed from the wheel box's top centre, so going down half the rim's size
    // reaches its middle.
    const Vec2 mid{0.f, kWheelRimPx * 0.5f};
    // The face's edge tucks under the rim, which is drawn over it.
    const auto face = static_cast<float>(kWheelFacePx);
    // Creation order is drawing order here: face, rim, hub, pointer. Creating the rim before the
    // face would uncover the face's edge.
    Picture(w, wheelObj, "Face", "wheel_face_turned", mid, {face, face});
    auto& rim = Picture(w, wheelObj, "Rim", "wheel_rim_0", mid,
                        {static_cast<float>(kWheelRimPx), static_cast<float>(kWheelRimPx)});
    Picture(w, wheelObj, "Hub", "wheel_hub", mid, {150.f, 150.f});
    Picture(w, wheelObj, "Pointer", "wheel_pointer", {0.f, 40.f}, {120.f, 148.f});
    auto& wheel = wheelObj.AddComponent<platform::SpinWheel>();
    wheel.pieces = data.pieces;
    wheel.spinSeconds = data.spinSeconds;
    wheel.turns = data.turns;
    // During a spin no piece is passed along with the angle; at rest the chosen one is, if there
    // is one. The lambda refers to the component that stores it, so `wheel` must be the reference
    // AddComponent returned, not a copy.
    wheel.onTurn = [&wheel](float degrees) {
        TurnWheelFace(degrees, wheel.spinning() ? std::nullopt : wheel.chosen());
    };
    wheel.rim = &rim;
    wheel.rimPictures = {"wheel_rim_0", "wheel_rim_1"};
    refs.SpinButton = &PopupPillButton(w, card, "SpinButton", {}, "SPIN!", UiSkin::ButtonOrange,
                                       {0.f, 1185.f}, {560.f, 170.f});
    // The box and the button in it are stored separately, so the caller can reach either one. The
    // button sits 45 down, the middle of the 90-high box.
    GameObject& noThanks = Box(w, card, "NoThanksButtonGO", {0.f, 1330.f}, {420.f, 90.f});
    refs.NoThanksButtonGO = &noThanks;
    refs.NoThanksButton =
        &PopupTextButton(w, noThanks, "NoThanksButton", {}, "No thanks", {0.f, 45.f});
    return wheel;
}

void BuildReward(World& w, GameObject& root, PopupRefs& refs) {
    GameObject& card = PopupCard(w, root, "Your Prize!", {880.f, 1120.f});
    Label(w, card, "Subtitle", "Start the run at", {0.f, 165.f}, {760.f, 70.f}, kBodyFont,
          kBodyInk);
    auto& level =
        Label(w, card, "RewardLevel", "Lv 1", {0.f, 270.f}, {600.f, 130.f}, 110, kGold, true);
    level.outlineWidth = 10;
    // Lying under the 370 spot, this 430 disc stays visible as a halo 30 wide.
    Disc(w, card, "Glow", {0.f, 560.f}, 430.f, kGold.WithAlpha(0.45f));
    Disc(w, card, "Spot", {0.f, 560.f}, 370.f, kSpotFill);
    auto& display = card.AddComponent<world::CheckReward>();
    // kTopPicture is the highest picture number, so the count is one more: pictures 0 to
    // kTopPicture inclusive.
    display.m_DinoSpawnList =
        DinoEntries(w, card, world::CheckReward::kTopPicture + 1, {0.f, 550.f}, 340.f);
    display.label = &level;
    PopupPillButton(w, card, "AdsRewardButton", Op("AdsRewardButton"), "Claim", UiSkin::ButtonGreen,
                    {0.f, 880.f}, kPillSize, "icon_video");
    refs.CloseButton = &PopupTextButton(w, card, "CloseButton", {}, "No thanks", {0.f, 1040.f});
}

ui::DeadTimePopup& BuildDead(World& w, GameObject& root, core::PlayerStatsSO& stats,
                             core::GameManager& gm, PopupRefs& refs) {
    // Compact and high on the screen: the medium-rectangle ad takes the bottom.
    constexpr float kRingY = 440.f, kRing = 400.f, kCardRise = -236.f;
    root.AddComponent<ui::PopupDead>();
    GameObject& card = PopupCard(w, root, "Oh No!", {880.f, 960.f}, kCardRise);
    Label(w, card, "Subtitle", "Revive and keep growing?", {0.f, 145.f}, {780.f, 70.f}, kBodyFont,
          kBodyInk);
    // Three layers share one centre: a trough of 392, the ring of 400 over it and a spot of 314 on
    // top. That leaves a band of at most 43, (400 - 314) / 2, for the ring, and the trough shows
    // where the ring has drained.
    Disc(w, card, "RingTrough", {0.f, kRingY}, kRing - 8.f, kTrough);
    auto& ring = Picture(w, card, "TimeRing", "ring_timer", {0.f, kRingY}, {kRing, kRing});
    ring.type = engine::ImageType::Filled;
    ring.fillMethod = engine::FillMethod::Radial360;
    ring.fillOrigin = engine::fill_origin::kRadialTop;
    // Filling counter-clockwise from the top means the gap opens clockwise as the amount drops: at
    // 0.75 the quarter from twelve to three o'clock is empty.
    ring.fillClockwise = false;
    Disc(w, card, "Spot", {0.f, kRingY}, kRing - 86.f, kSpotFill);
    auto& display = card.AddComponent<world::DeadDinoSpawn>();
    display.playerStats = &stats;
    display.spawnList = DinoEntries(w, card, core::kLevelCount, {0.f, kRingY - 6.f}, 280.f);
    auto& countdown = ring.gameObject().AddComponent<ui::DeadTimePopup>();
    countdown.gameManager = &gm;
    countdown.timeRing = &ring;
    PopupPillButton(w, card, "ReviveAdsButton", Op("ReviveAdsButton"), "Revive",
                    UiSkin::ButtonGreen, {0.f, 735.f}, kPillSize, "icon_video");
    refs.ReplayButton = &PopupTextButton(w, card, "ReplayButton", {}, "No thanks", {0.f, 875.f});
    return countdown;
}

void BuildEndScreen(World& w, GameObject& root, core::GameManager& gm, PopupRefs& refs) {
    constexpr Vec2 kArea{840.f, 1020.f};
    GameObject& card = PopupCard(w, root, ui::EndScreenTitle::kLostText, {940.f, 1440.f});
    auto& title = card.AddComponent<ui::EndScreenTitle>();
    title.gameManager = &gm;
    // This path is the naming PopupCard gives its title; a rename there has to be made here too,
    // because the result is used directly.
    title.title = card.FindChild("Ribbon/Title")->GetComponent<engine::Text>();
    auto& recess = Box(w, card, "RankBoardBack", {0.f, 660.f}, kArea).AddComponent<engine::Image>();
    recess.color = kRecess;
    recess.cornerRadius = 36.f;
    recess.raycastTarget = false;
    // An empty box with the recess's size and position, created after it so that what is built
    // inside draws over the backing.
    refs.rankBoardArea = &Box(w, card, "RankBoardArea", {0.f, 660.f}, kArea);
    refs.NextButton = &PopupPillButton(w, card, "NextButton", {}, "Next", UiSkin::ButtonGreen,
                                       {0.f, 1310.f}, {560.f, 170.f});
}
/// The breakthrough's target dinosaur comes from its level display, in place of the
/// preview's right-hand picture (same box); the preview keeps the current dinosaur.
void BuildBreakthroughDisplay(World& w, GameObject& root, core::PlayerStatsSO& stats,
                              PopupRefs& refs) {
    // Without a card or a target picture the panel is left as it is. A second call with the same
    // refs also stops here, since breakthroughTo is cleared at the end.
    GameObject* card = root.FindChild("Card");
    engine::Image* target = refs.breakthroughTo;
    if (card == nullptr || target == nullptr) return;
    const auto* box = target->gameObject().GetComponent<engine::RectTransform>();
    // Detached before the picture is hidden, so the preview no longer holds the image that the
    // display replaces.
    if (auto* preview = card->GetComponent<ui::BreakthroughPreview>()) preview->imageTo = nullptr;
    target->gameObject().SetActive(false);
    auto& display = card->AddComponent<world::BreakthroughDinoSpawn>();
    display.playerStats = &stats;
    // The old box's position serves as an offset from the card's top centre and its width as the
    // side, so this relies on the picture being square and anchored there.
    display.m_DinoSpawnList =
        DinoEntries(w, *card, core::kLevelCount, box->anchoredPosition, box->sizeDelta.x);
    refs.breakthroughTo = nullptr;
}
}  // namespace

RunFlowRefs BuildRunFlowPopups(World& world, PopupRefs& refs, const WheelData& wheel,
                               core::PlayerStatsSO& stats, core::GameManager& gameManager) {
    DefineWheelArt(wheel.pieces);
    // Expects popupList to hold a built object for each panel used below, as the entry is
    // dereferenced directly.
    auto panel = [&refs](Popup p) -> GameObject& { return *refs.popupList[ui::Index(p)]; };
    RunFlowRefs out;
    out.prizeWheel = &BuildWheel(world, panel(Popup::Wheel), wheel, refs);
    BuildReward(world, panel(Popup::Reward), refs);
    out.deadTimePopup = &BuildDead(world, panel(Popup::Dead), stats, gameManager, refs);
    BuildEndScreen(world, panel(Popup::EndScreen), gameManager, refs);
    BuildBreakthroughDisplay(world, panel(Popup::Breakthrough), stats, refs);
    panel(Popup::Pause).AddComponent<ui::PopupPause>();
    return out;
}

// Copies the two pointers as they are, so `refs` should come from BuildRunFlowPopups; a default
// RunFlowRefs would set both to null.
void ConnectRunFlow(const RunFlowRefs& refs, ui::PopupManager& manager) {
    manager.prizeWheel = refs.prizeWheel;
    manager.deadTimePopup = refs.deadTimePopup;
}

}  // namespace app
