/*
 * Builds and drives a full-screen panel that counts down a rewarded video. Build creates the whole
 * object tree in code and keeps pointers to the three parts that change: the countdown, the
 * caption and the progress fill. The panel has no clock of its own; its caller opens it, feeds it
 * SetProgress and closes it. It must come from Build, because SetProgress uses those pointers
 * without a null test.
 */
#include "services/RewardedVideoPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace services {

namespace {

using engine::Color;
using engine::Vec2;

constexpr Color kBackdrop = Color::Hex(0x05070d, 0.94f);
constexpr Color kCardEdge = Color::Hex(0x0b0f1a);
constexpr Color kCard = Color::Hex(0x1f2740);
constexpr Color kScreen = Color::Hex(0x101626);
constexpr Color kGold = Color::Hex(0xffc83d);
constexpr Color kTextOutline = Color::Hex(0x0b0f1a);
constexpr Color kTrough = Color::Hex(0x0b0f1a);
constexpr Color kFill = Color::Hex(0x4fd16b);
constexpr Color kCaption = Color::Hex(0xc9d3ea);

constexpr Vec2 kCardSize{860.f, 980.f};
// The rim is a larger box behind the card: 860 + 2 x 10 by 980 + 2 x 10 gives 880 by 1000. Its
// radius grows by the same 10, to 66, which keeps the rim equally wide around the corners.
constexpr float kCardEdgePx = 10.f;
constexpr float kCardRadius = 56.f;
constexpr Vec2 kScreenSize{760.f, 520.f};
// Tops are measured from the parent's upper edge. On the card the title ends at 40 + 100 = 140,
// the screen at 170 + 520 = 690, the caption at 800 and the bar at 894, all within the height of
// 980. Change one and the ones below it may need to move.
constexpr float kScreenTop = 170.f;
constexpr Vec2 kIconSize{150.f, 150.f};
constexpr float kIconTop = 30.f;
constexpr float kTitleTop = 40.f;
constexpr Vec2 kTitleSize{760.f, 100.f};
constexpr int kTitleFont = 68;
constexpr int kCountdownFont = 300;
constexpr Vec2 kCountdownSize{560.f, 340.f};
// The box ends at 160 + 340 = 500, within the screen's height of 520.
constexpr float kCountdownTop = 160.f;  // inside the screen
constexpr Vec2 kCaptionSize{760.f, 80.f};
constexpr float kCaptionTop = 720.f;
constexpr int kCaptionFont = 44;
constexpr Vec2 kBarSize{680.f, 44.f};
constexpr float kBarTop = 850.f;
// Half the bar's height of 44, which makes its ends semicircles.
constexpr float kBarRadius = 22.f;
constexpr int kOutlinePx = 6;
constexpr Vec2 kTagSize{96.f, 52.f};
constexpr Vec2 kTagInset{24.f, 24.f};  // from the screen's top-left corner
constexpr int kTagFont = 34;

// Anchors and pivot all sit at the top centre, so topCentre is the distance from the middle of the
// parent's top edge to the middle of the box's top edge. An x of 0 centres the box.
engine::GameObject& Box(engine::World& world, engine::GameObject& parent, const char* name,
                        Vec2 topCentre, Vec2 size) {
    engine::GameObject& o = world.CreateObject(name, &parent);
    auto& rt = o.AddComponent<engine::RectTransform>();
    rt.anchorMin = rt.anchorMax = {0.5f, 0.f};
    rt.pivot = {0.5f, 0.f};
    rt.anchoredPosition = topCentre;
    rt.sizeDelta = size;
    return o;
}

engine::Image& Fill(engine::GameObject& o, Color color, float radius) {
    auto& image = o.AddComponent<engine::Image>();
    image.color = color;
    image.cornerRadius = radius;
    // Shapes made here ignore touches; the backdrop gets its image without this helper because it
    // has to catch them.
    image.raycastTarget = false;
    return image;
}

// Returns the text so that the caller can keep it or adjust it, as the tag does when it drops the
// outline.
engine::Text& Label(engine::GameObject& o, const std::string& text, int fontSize, Color color) {
    auto& label = o.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.outlineColor = kTextOutline;
    label.outlineWidth = kOutlinePx;
    return label;
}

}  // namespace

RewardedVideoPanel& RewardedVideoPanel::Build(engine::World& world, engine::GameObject& parent) {
    engine::GameObject& root = world.CreateObject("RewardedVideo", &parent, false);
    root.AddComponent<engine::Canvas>().sortOrder = kSortOrder;
    auto& panel = root.AddComponent<RewardedVideoPanel>();

    engine::GameObject& backdrop = world.CreateObject("Backdrop", &root);
    backdrop.AddComponent<engine::RectTransform>().StretchToParent();
    // The backdrop takes every touch: nothing under the video can be pressed.
    backdrop.AddComponent<engine::Image>().color = kBackdrop;

    engine::GameObject& edge = world.CreateObject("Card", &root);
    edge.AddComponent<engine::RectTransform>().Place(
        {0.5f, 0.5f}, {}, {kCardSize.x + 2 * kCardEdgePx, kCardSize.y + 2 * kCardEdgePx});
    Fill(edge, kCardEdge, kCardRadius + kCardEdgePx);
    engine::GameObject& card = world.CreateObject("Face", &edge);
    card.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {}, kCardSize);
    Fill(card, kCard, kCardRadius);

    Label(Box(world, card, "Title", {0.f, kTitleTop}, kTitleSize), "Rewarded video", kTitleFont,
          Color::White());
    engine::GameObject& screen = Box(world, card, "Screen", {0.f, kScreenTop}, kScreenSize);
    Fill(screen, kScreen, kCardRadius * 0.5f);
    engine::GameObject& tag = world.CreateObject("AdTag", &screen);
    // Anchored to a corner, unlike the centred boxes, so it is placed directly and not through
    // Box.
    tag.AddComponent<engine::RectTransform>().Place({0.f, 0.f}, kTagInset, kTagSize);
    Fill(tag, kGold, kTagSize.y * 0.5f);
    Label(tag, "AD", kTagFont, kCardEdge).outlineWidth = 0;
    engine::GameObject& icon = Box(world, screen, "Icon", {0.f, kIconTop}, kIconSize);
    auto& iconImage = Fill(icon, Color::White(), 0.f);
    iconImage.picture = "icon_video";
    iconImage.preserveAspect = true;
    // The countdown and the caption start empty; SetProgress writes them before Open shows the
    // panel.
    panel.countdown_ = &Label(Box(world, screen, "Countdown", {0.f, kCountdownTop}, kCountdownSize),
                              "", kCountdownFont, kGold);
    panel.caption_ = &Label(Box(world, card, "Caption", {0.f, kCaptionTop}, kCaptionSize), "",
                            kCaptionFont, kCaption);

    engine::GameObject& trough = Box(world, card, "Progress", {0.f, kBarTop}, kBarSize);
    Fill(trough, kTrough, kBarRadius);
    engine::GameObject& fill = world.CreateObject("Fill", &trough);
    fill.AddComponent<engine::RectTransform>().StretchToParent();
    panel.progressFill_ = &Fill(fill, kFill, kBarRadius);
    // The fill always spans the whole trough; the filled type makes fillAmount decide how much of
    // it is drawn, so progress needs no resizing.
    panel.progressFill_->type = engine::ImageType::Filled;
    panel.progressFill_->fillMethod = engine::FillMethod::Horizontal;
    return panel;
}

void RewardedVideoPanel::Open(float seconds) {
    // Progress is set before the panel becomes active, so it appears with the full time and an
    // empty bar, not with what the last video left.
    SetProgress(seconds, 0.f);
    gameObject().SetActive(true);
}

// The two arguments are independent: seconds left drive the texts, and the watched fraction, held
// to 0..1, drives the bar.
void RewardedVideoPanel::SetProgress(float remainingSeconds, float watched) {
    // Rounding up keeps 0 for the moment when time has run out: 4.2 shows 5, 0.1 shows 1, and 0 or
    // a negative value shows 0.
    const int whole = static_cast<int>(std::ceil(std::max(remainingSeconds, 0.f)));
    countdown_->text = std::to_string(whole);
    caption_->text = "Your reward arrives in " + std::to_string(whole) + " s";
    progressFill_->fillAmount = engine::Clamp01(watched);
}

void RewardedVideoPanel::Close() {
    // The objects stay in place, so the same panel can be opened again without another Build.
    gameObject().SetActive(false);
}

// Reads the object's own active flag, the one Open and Close set, so there is no separate state to
// keep in step.
bool RewardedVideoPanel::isOpen() const {
    return gameObject().activeSelf();
}

}  // namespace services
