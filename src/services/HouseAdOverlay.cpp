/*
 * Builds and runs the game's own ads out of engine UI objects: a full-screen card, a banner, a box
 * and a warning label. Build creates the whole tree once; afterwards parts are switched on and off
 * and their texts changed. PresentFullScreen stores the caller's callbacks, resets the clock and
 * takes the foreground. Update advances elapsed_, which decides when the close button appears and
 * when a reward is granted, and Close gives the foreground back and reports the end. Banner and
 * box clicks take a separate path through one shared callback and need no open ad.
 */
#include "services/HouseAdOverlay.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ReferenceScreen.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/AdsWarning.h"

namespace services {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace art = house_art;

constexpr Color kBackdrop = Color::Hex(0x0b1330, 0.9f);
constexpr Color kInk = Color::Hex(0x2b1d1a);
constexpr Color kGold = Color::Hex(0xffc83d);
constexpr int kOutlinePx = 7;

// Anchors are fractions of the parent, from {0, 0} at the top left to {1, 1} at the bottom right;
// offsets count right and down from there.
constexpr Vec2 kTop{0.5f, 0.f};
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kCardSize{art::kCardWidth, art::kCardHeight};
// The card is stacked by hand from its top: the headline runs from 130 to 130 + 230 = 360, where
// the dino begins; the dino reaches 980, 30 into the body text, which starts at 950 and ends at
// 1080, ahead of the ring at 1110. Moving one part means checking its neighbours.
constexpr Vec2 kHeadlineSize{820.f, 230.f};
constexpr float kHeadlineTop = 130.f;
constexpr int kHeadlineFont = 100;
constexpr Vec2 kDinoSize{620.f, 620.f};
constexpr float kDinoTop = 360.f;
constexpr Vec2 kBodySize{820.f, 130.f};
constexpr float kBodyTop = 950.f;
constexpr int kBodyFont = 48;
constexpr Vec2 kButtonSize{art::kButtonWidth, art::kButtonHeight};
constexpr float kButtonTop = 1190.f;
constexpr int kButtonFont = 70;
constexpr Vec2 kCloseSize{art::kCloseSize, art::kCloseSize};
constexpr Vec2 kCloseOffset{-30.f, 30.f};  // from the card's top-right corner
constexpr int kCloseTimerFont = 56;
constexpr Vec2 kTagSize{art::kTagWidth, art::kTagHeight};
constexpr Vec2 kTagOffset{40.f, 40.f};  // from the card's top-left corner
constexpr int kTagFont = 38;
constexpr Vec2 kRingSize{300.f, 300.f};
// The ring spans 1110 to 1410 and the button starts at 1190, so the two overlap; PresentFullScreen
// shows one or the other.
constexpr float kRingTop = 1110.f;
constexpr int kCountdownFont = 150;
constexpr Vec2 kBannerStrip{engine::kUiReferenceWidth, 170.f};
constexpr Vec2 kBannerSize{art::kBannerWidth, art::kBannerHeight};
constexpr Vec2 kBannerDino{150.f, 150.f};
constexpr Vec2 kBannerText{600.f, 120.f};
constexpr int kBannerFont = 46;
constexpr Vec2 kBannerButton{220.f, 96.f};
constexpr int kBannerButtonFont = 44;
constexpr Vec2 kMRecSize{art::kMRecWidth, art::kMRecHeight};
constexpr auto kMRecMargin = static_cast<float>(art::kMRecBottomMargin);
constexpr Vec2 kMRecDino{360.f, 360.f};
constexpr Vec2 kMRecText{700.f, 110.f};
constexpr int kMRecFont = 54;
constexpr Vec2 kMRecButton{380.f, 116.f};
constexpr Vec2 kWarningSize{640.f, 110.f};
constexpr Vec2 kWarningShown{0.f, 340.f};    // below the HUD
// At a height of 110, a top edge at -160 puts the bottom edge at -50, so no part of the label
// peeks in.
constexpr Vec2 kWarningHidden{0.f, -160.f};  // above the screen
constexpr float kWarningMoveSeconds = 0.35f;
constexpr int kWarningFont = 50;
constexpr Color kWarningBack = Color::Hex(0xe8343a);

// What differs between the formats of the full-screen card. The pointers own nothing, so they must
// refer to text that outlives the call, as the literals in LookOf do.
struct CardLook {
    const char* card;
    const char* dino;
    const char* headline;
    const char* body;
};

// Interstitial has no case of its own: it and any format not listed get the default look.
CardLook LookOf(platform::AdFormat format) {
    switch (format) {
        case platform::AdFormat::Rewarded:
            return {art::kCardRewarded, "dino_13", "Chomp your way to the top!",
                    "Your reward is on its way..."};
        case platform::AdFormat::AppOpen:
            return {art::kCardAppOpen, "dino_0", "Welcome back, hungry one!",
                    "The arena missed you. Grow from Lv 1 again!"};
        default:
            return {art::kCardInterstitial, "dino_18", "Try Hard mode!",
                    "Grow to Lv 19 and rule the arena"};
    }
}

GameObject& Box(engine::World& w, GameObject& parent, const char* name, Vec2 anchor, Vec2 offset,
                Vec2 size) {
    GameObject& o = w.CreateObject(name, &parent);
    o.AddComponent<engine::RectTransform>().Place(anchor, offset, size);
    return o;
}

// Pictures let touches through unless asked otherwise, so decoration does not block the control or
// surface beneath it. Callers that want the art stretched to the box switch preserveAspect off
// afterwards.
engine::Image& Picture(GameObject& o, const char* picture, bool takesTouches = false) {
    auto& image = o.AddComponent<engine::Image>();
    image.picture = picture;
    image.preserveAspect = true;
    image.raycastTarget = takesTouches;
    return image;
}

engine::Text& Label(GameObject& o, const std::string& text, int fontSize,
                    Color color = Color::White()) {
    auto& label = o.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.outlineColor = kInk;
    label.outlineWidth = kOutlinePx;
    return label;
}

// The scale applies to both box and font, and the font size is cut to a whole number: 38 * 0.6 =
// 22.8 becomes 22, and 38 * 0.75 = 28.5 becomes 28.
engine::Text& Tag(engine::World& w, GameObject& parent, Vec2 offset, float scale = 1.f) {
    GameObject& tag = Box(w, parent, "AdTag", {0.f, 0.f}, offset, kTagSize * scale);
    Picture(tag, art::kTag);
    engine::Text& text = Label(tag, "AD", static_cast<int>(kTagFont * scale), kInk);
    // The letters already have the outline's colour, so an outline would only thicken and blur
    // them.
    text.outlineWidth = 0;
    return text;
}

// The background picture takes the touches for the button, and the label is a child stretched over
// it. labelOut is for callers that change the text later; left null, the label is simply not
// reported.
GameObject& PillButton(engine::World& w, GameObject& parent, const char* name, Vec2 anchor,
                       Vec2 offset, Vec2 size, const char* text, int font,
                       std::function<void()> onClick, engine::Text** labelOut = nullptr) {
    GameObject& o = Box(w, parent, name, anchor, offset, size);
    Picture(o, art::kButton, true).preserveAspect = false;
    o.AddComponent<engine::Button>().onClick.push_back(std::move(onClick));
    GameObject& label = w.CreateObject("Label", &o);
    label.AddComponent<engine::RectTransform>().StretchToParent();
    engine::Text& t = Label(label, text, font);
    if (labelOut) *labelOut = &t;
    return o;
}

}  // namespace

// The root is created inactive and switched on only after all parts are built, so the overlay
// comes up as a finished tree with its pointers set.
HouseAdOverlay& HouseAdOverlay::Build(engine::World& world, GameObject& parent) {
    GameObject& root = world.CreateObject("HouseAds", &parent, false);
    root.AddComponent<engine::Canvas>().sortOrder = kSortOrder;
    auto& overlay = root.AddComponent<HouseAdOverlay>();
    // Later siblings draw on top: the full-screen card covers the banner and the box.
    overlay.BuildBanner(world, root);
    overlay.BuildMRec(world, root);
    overlay.BuildFullScreen(world, root);
    // Comes last among the siblings, so the warning draws above even the full-screen card.
    BuildWarning(world, root);
    root.SetActive(true);
    return overlay;
}

// Builds the one card that serves all full-screen formats. It holds the controls of each of them,
// and stays inactive until PresentFullScreen chooses which to show and fills in the texts.
void HouseAdOverlay::BuildFullScreen(engine::World& w, GameObject& root) {
    fullScreen_ = &w.CreateObject("AdFullScreen", &root, false);
    fullScreen_->AddComponent<engine::RectTransform>().StretchToParent();
    // The backdrop takes every touch: nothing under the ad can be pressed.
    fullScreen_->AddComponent<engine::Image>().color = kBackdrop;

    GameObject& card = Box(w, *fullScreen_, "AdCard", kCentre, {}, kCardSize);
    card_ = &Picture(card, art::kCardInterstitial, true);
    card_->preserveAspect = false;
    headline_ = &Label(Box(w, card, "AdHeadline", kTop, {0.f, kHeadlineTop}, kHeadlineSize), "",
                       kHeadlineFont);
    dino_ = &Picture(Box(w, card, "AdDino", kTop, {0.f, kDinoTop}, kDinoSize), "dino_18");
    body_ = &Label(Box(w, card, "AdBody", kTop, {0.f, kBodyTop}, kBodySize), "", kBodyFont);
    Tag(w, card, kTagOffset);

    callToAction_ = &PillButton(
        w, card, "AdCallToAction", kTop, {0.f, kButtonTop}, kButtonSize, "PLAY NOW", kButtonFont,
        [this] { ClickAd(); }, &ctaLabel_);

    // Three layers share this box: a faint trough, the ring that empties above it, and the number
    // on top. Their order of creation is their drawing order.
    countdownGroup_ = &Box(w, card, "AdCountdown", kTop, {0.f, kRingTop}, kRingSize);
    GameObject& trough = w.CreateObject("Trough", countdownGroup_);
    trough.AddComponent<engine::RectTransform>().StretchToParent();
    Picture(trough, art::kRing).color = Color::Hex(0x2b1d1a, 0.35f);
    GameObject& ring = w.CreateObject("Ring", countdownGroup_);
    ring.AddComponent<engine::RectTransform>().StretchToParent();
    ring_ = &Picture(ring, art::kRing);
    // Filled from the top as a circle, so that ShowCountdown can show the time left through
    // fillAmount alone.
    ring_->type = engine::ImageType::Filled;
    ring_->fillMethod = engine::FillMethod::Radial360;
    ring_->fillOrigin = engine::fill_origin::kRadialTop;
    GameObject& number = w.CreateObject("Seconds", countdownGroup_);
    number.AddComponent<engine::RectTransform>().StretchToParent();
    countdown_ = &Label(number, "5", kCountdownFont, kGold);

    // Takes the exact place of the countdown ring; ShowEndCard swaps the one for the other.
    endStar_ = &Box(w, card, "AdRewardStar", kTop, {0.f, kRingTop}, kRingSize);
    Picture(*endStar_, "icon_star");

    // The timer and the close button share one corner and size. Update keeps just one of them
    // active, so the button seems to replace the number.
    closeTimer_ = &Box(w, card, "AdCloseTimer", {1.f, 0.f}, kCloseOffset, kCloseSize);
    auto& timerBack = closeTimer_->AddComponent<engine::Image>();
    timerBack.color = Color::Hex(0x2b1d1a, 0.55f);
    timerBack.cornerRadius = kCloseSize.x * 0.5f;
    timerBack.raycastTarget = false;
    closeTimerText_ = &Label(*closeTimer_, "2", kCloseTimerFont);

    closeButton_ = &Box(w, card, "AdCloseButton", {1.f, 0.f}, kCloseOffset, kCloseSize);
    Picture(*closeButton_, art::kClose, true);
    closeButton_->AddComponent<engine::Button>().onClick.push_back([this] { Close(); });
}

// An opaque strip across the full reference width with the smaller ad face centred in it. The face
// takes touches itself, but only its PLAY button reports a click.
void HouseAdOverlay::BuildBanner(engine::World& w, GameObject& root) {
    banner_ = &w.CreateObject("AdBanner", &root, false);
    banner_->AddComponent<engine::RectTransform>().Place({0.5f, 1.f}, {}, kBannerStrip);
    banner_->AddComponent<engine::Image>().color = Color::Black();  // opaque, as asked of the SDK
    GameObject& face = Box(w, *banner_, "AdBannerFace", kCentre, {}, kBannerSize);
    Picture(face, art::kBanner, true).preserveAspect = false;
    Picture(Box(w, face, "AdBannerDino", {0.f, 0.5f}, {20.f, 0.f}, kBannerDino), "dino_18");
    Label(Box(w, face, "AdBannerText", {0.f, 0.5f}, {180.f, 0.f}, kBannerText),
          "Hard mode awaits! Can you reach Lv 19?", kBannerFont);
    PillButton(w, face, "AdBannerButton", {1.f, 0.5f}, {-24.f, 0.f}, kBannerButton, "PLAY",
               kBannerButtonFont, [this] { ClickBox(platform::AdFormat::Banner); });
    Tag(w, face, {6.f, 6.f}, 0.6f);
}

void HouseAdOverlay::BuildMRec(engine::World& w, GameObject& root) {
    // Bottom centre: the popups that show it keep their controls above it.
    mrec_ = &Box(w, root, "AdMRec", {0.5f, 1.f}, {0.f, -kMRecMargin}, kMRecSize);
    // Box creates its object active, so the hiding that the banner gets at creation needs a step
    // of its own here.
    mrec_->SetActive(false);
    Picture(*mrec_, art::kMRec, true).preserveAspect = false;
    Label(Box(w, *mrec_, "AdMRecText", kTop, {0.f, 64.f}, kMRecText),
          "Grow bigger. Eat everything!", kMRecFont);
    Picture(Box(w, *mrec_, "AdMRecDino", kTop, {0.f, 160.f}, kMRecDino), "dino_13");
    PillButton(w, *mrec_, "AdMRecButton", {0.5f, 1.f}, {0.f, -30.f}, kMRecButton, "PLAY NOW",
               kBannerFont, [this] { ClickBox(platform::AdFormat::MRec); });
    Tag(w, *mrec_, {20.f, 20.f}, 0.75f);
}

// Unlike the ads, the warning is not created inactive but parked off screen. Its starting offset
// and _posHide are the same constant, so its first position agrees with its hidden one.
void HouseAdOverlay::BuildWarning(engine::World& w, GameObject& root) {
    GameObject& o = Box(w, root, "AdsWarning", kTop, kWarningHidden, kWarningSize);
    auto& back = o.AddComponent<engine::Image>();
    back.color = kWarningBack;
    back.cornerRadius = kWarningSize.y * 0.5f;
    back.raycastTarget = false;
    auto& warning = o.AddComponent<AdsWarning>();
    warning._tmpContent = &Label(o, "", kWarningFont);
    warning._posShow = kWarningShown;
    warning._posHide = kWarningHidden;
    warning._time = kWarningMoveSeconds;
}

// Opens the card for one ad. The state of the previous ad is reset in full, since the same objects
// are used again.
void HouseAdOverlay::PresentFullScreen(platform::AdFormat format, Callbacks callbacks) {
    // An ad still open is replaced, and its owner hears of the close before its callbacks are
    // overwritten. The exchange empties the stored callback before the call, so it cannot be
    // called a second time.
    if (open_ && callbacks_.onClosed) std::exchange(callbacks_.onClosed, nullptr)();
    format_ = format;
    callbacks_ = std::move(callbacks);
    open_ = true;
    granted_ = false;
    elapsed_ = 0.f;
    const CardLook look = LookOf(format);
    card_->picture = look.card;
    dino_->picture = look.dino;
    headline_->text = look.headline;
    body_->text = look.body;
    const bool rewarded = format == platform::AdFormat::Rewarded;
    // A rewarded ad shows the countdown in place of the call to action; the other formats do the
    // reverse.
    callToAction_->SetActive(!rewarded);
    ctaLabel_->text = "PLAY NOW";
    countdownGroup_->SetActive(rewarded);
    endStar_->SetActive(false);
    closeButton_->SetActive(false);
    closeTimer_->SetActive(true);
    // Must follow the body text set above, which it replaces with the countdown line. It also
    // keeps the card from opening on the last ad's number and ring.
    if (rewarded) ShowCountdown(kRewardSeconds);
    closeTimerText_->text = std::to_string(static_cast<int>(kCloseAfterSeconds));
    fullScreen_->SetActive(true);
    // The ad is a screen of its own in front of the game, which is paused meanwhile.
    world().SetForeground(&gameObject());
}

// Drives the open ad frame by frame: first the close control, for all formats, then the reward,
// for rewarded ads only. Closing before the full time gives no reward, because nothing runs here
// once open_ is false.
void HouseAdOverlay::Update() {
    if (!open_) return;
    // The game's clocks stand still behind the ad: it counts its own frames' time.
    elapsed_ += world().unscaledDeltaTime();
    const float elapsed = elapsed_;
    const bool closable = elapsed >= kCloseAfterSeconds;
    closeButton_->SetActive(closable);
    closeTimer_->SetActive(!closable);
    // Rounded up, so the number never reads 0 while the button is still held back: 0.4 s left
    // shows 1.
    if (!closable)
        closeTimerText_->text =
            std::to_string(static_cast<int>(std::ceil(kCloseAfterSeconds - elapsed)));
    if (format_ != platform::AdFormat::Rewarded || granted_) return;
    if (elapsed < kRewardSeconds) {
        ShowCountdown(kRewardSeconds - elapsed);
        return;
    }
    // Set before the callback, and checked above, so that one presented ad reports its reward once
    // however long it stays open.
    granted_ = true;
    ShowEndCard();
    if (callbacks_.onRewarded) callbacks_.onRewarded();
}

// An overlay destroyed with an ad open must release the foreground, or the game would stay paused
// behind an object that no longer exists.
void HouseAdOverlay::OnDestroy() {
    if (open_) world().SetForeground(nullptr);
}

// Rounds the number up but leaves the ring exact: with 2.3 s left the text reads 3 while the ring
// shows 2.3 / kRewardSeconds. The body line reuses the number's text, so the two agree.
void HouseAdOverlay::ShowCountdown(float remaining) {
    countdown_->text = std::to_string(static_cast<int>(std::ceil(std::max(remaining, 0.f))));
    ring_->fillAmount = engine::Clamp01(remaining / kRewardSeconds);
    body_->text = "Reward in " + countdown_->text + " s - keep watching!";
}

// Changes only the look; the ad stays open until Close.
void HouseAdOverlay::ShowEndCard() {
    headline_->text = "Reward granted!";
    body_->text = "Thanks for watching. Back to the chomping!";
    countdownGroup_->SetActive(false);
    endStar_->SetActive(true);
}

// Asks for the state in the hierarchy, because Close hides only the parent and leaves the button's
// own flag on. After a close this is therefore false.
bool HouseAdOverlay::closeButtonShown() const {
    return closeButton_->activeInHierarchy();
}

// Does nothing without an open ad, so a repeated press has no effect. open_ is cleared before the
// callback, so a call to Close from inside it returns at once.
void HouseAdOverlay::Close() {
    if (!open_) return;
    open_ = false;
    fullScreen_->SetActive(false);
    world().SetForeground(nullptr);  // the game resumes; the ad's events follow it
    if (callbacks_.onClosed) std::exchange(callbacks_.onClosed, nullptr)();
    callbacks_ = {};
}

// Reports the click and leaves the ad open; a click can be reported more than once for one ad.
void HouseAdOverlay::ClickAd() {
    if (open_ && callbacks_.onClicked) callbacks_.onClicked();
}

// Replaces the earlier handler; an empty function switches the reports off. The one handler serves
// banner and box, and the format tells it which was pressed.
void HouseAdOverlay::SetBoxClicked(std::function<void(platform::AdFormat format)> onClicked) {
    boxClicked_ = std::move(onClicked);
}

void HouseAdOverlay::ClickBox(platform::AdFormat format) const {
    if (boxClicked_) boxClicked_(format);
}

// Independent of a full-screen ad: the banner can be switched while a card is open and is simply
// covered by it.
void HouseAdOverlay::SetBannerVisible(bool visible) {
    banner_->SetActive(visible);
}

void HouseAdOverlay::SetMRecVisible(bool visible) {
    mrec_->SetActive(visible);
}

}  // namespace services
