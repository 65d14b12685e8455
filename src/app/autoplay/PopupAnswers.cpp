/*
 * Picks the next button to tap from a reading of the screen. LookAtScreen lists the buttons a
 * finger could really hit, Choose works through them by priority, and HudBoost is asked only when
 * Choose finds nothing and no popup is up. Next then holds the choice back for a reaction time, so
 * it must be called each frame, with the same choice coming up again, before a tap results.
 * Decisions about an offer are remembered until its buttons leave the screen.
 */
#include "app/autoplay/PopupAnswers.h"

#include "core/PopupState.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiQuery.h"
#include "platform/services/AdMediation.h"
#include "services/HouseAdOverlay.h"

namespace app::autoplay {

namespace {
// Ties an offer's key in decided_ and watchTaps_ to the names of its two buttons.
struct Offer {
    std::string_view kind;
    std::string_view watch;
    std::string_view decline;
};
// Declining the revive goes straight to the end screen, as waiting out the ring would.
constexpr Offer kOffers[] = {
    {"revive", "ReviveAdsButton", "ReplayButton"},
    {"breakthrough", "BreakthroughAdsButton", "BreakthroughCloseButton"},
    {"bomb", "WatchAdsBomb", "CloseBombPopup"},
    {"double", "WatchAdsDouble", "CloseDoublePopup"},
    {"stack", "WatchAdsStack", "CloseStackPopup"},
    {"wheel", "AdsRewardButton", "CloseButton"},
};
/// Pressed whenever they come up: the wheel is always spun, the tutorial closed, the
/// pause resumed, the rating prompt put off, a run started from the menu.
constexpr std::string_view kPlain[] = {"SpinButton", "HideTut", "Resume", "Later", "NoThanks",
                                       "StartButton"};
// In order of preference: the second is considered only while the first is not on screen.
constexpr std::string_view kHudBoosts[] = {"DoubleExpButton", "StackExpButton"};
constexpr double kReactionSeconds = 0.4;
constexpr double kRandomReactionMin = 0.3, kRandomReactionMax = 1.0;
constexpr double kBoostRollSeconds = 1.0;  // a random player thinks about a boost once a second
constexpr double kBoostChance = 0.05;
/// Watch presses that brought no video before the bot gives the offer up, as a player
/// would when the button does nothing.
constexpr int kWatchTries = 3;
}  // namespace

// Returns the first match or null. The pointer leads into buttons, so it lasts only as long as the
// Screen does.
const ScreenButton* Screen::Find(std::string_view name) const {
    for (const ScreenButton& b : buttons)
        if (b.name == name) return &b;
    return nullptr;
}

/// A finger at the button's centre lands on it, not on a panel above it.
bool OnTop(const engine::World& world, const engine::UiElementInfo& button) {
    // The ray may hit a label inside the button, so the parents are climbed until the name
    // matches. If none does, something else is on top.
    for (const engine::GameObject* o = engine::RaycastUi(world, button.rect.Center()); o;
         o = o->transform().parent())
        if (o->name() == button.name) return o->GetComponent<engine::Button>() != nullptr;
    return false;
}

Screen LookAtScreen(const engine::World& world) {
    Screen s;
    for (const engine::UiElementInfo& e : engine::CollectUi(world))
        if (e.kind == "button" && e.interactable && OnTop(world, e))
            s.buttons.push_back({e.name, e.rect.Center()});
    if (const auto* overlay = world.FindObjectOfType<services::HouseAdOverlay>()) {
        s.adOpen = overlay->fullScreenOpen();
        // Closing is held back only for a rewarded ad whose reward hasn't been granted; other
        // formats may be closed as soon as there is a button.
        s.rewardPending = s.adOpen && overlay->format() == platform::AdFormat::Rewarded &&
                          !overlay->rewardGranted();
    }
    const core::PopupState* popups = core::PopupState::Instance;
    s.popupShown = popups && popups->isPopupShow;
    return s;
}

PopupAnswers::PopupAnswers(const Strategy& strategy, std::uint64_t seed, bool playOn)
    : strategy_(strategy), random_(seed), playOn_(playOn) {}

bool PopupAnswers::Coin(double chance) {
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < chance;
}

// The first call for an offer decides and later ones repeat the answer. Without that memory a
// random strategy would flip its coin every frame.
bool PopupAnswers::Watch(std::string_view offer) {
    if (const auto it = decided_.find(offer); it != decided_.end()) return it->second;
    bool watch = strategy_.videos == Videos::Always;
    if (strategy_.videos == Videos::Random) watch = Coin(0.5);
    decided_.emplace(std::string(offer), watch);
    return watch;
}

double PopupAnswers::ReactionSeconds() {
    // Fixed strategies return before drawing, so they leave the random sequence untouched.
    if (strategy_.videos != Videos::Random) return kReactionSeconds;
    return std::uniform_real_distribution<double>(kRandomReactionMin, kRandomReactionMax)(random_);
}

std::optional<ScreenButton> PopupAnswers::Choose(const Screen& screen) {
    if (screen.adOpen) {
        // An open ad hides everything beneath it, so this branch returns in each case. It also
        // comes before the offer loop, which keeps the memory of an offer alive while its video
        // plays.
        if (screen.rewardPending) return std::nullopt;
        const ScreenButton* close = screen.Find("AdCloseButton");
        return close ? std::optional(*close) : std::nullopt;
    }
    for (const Offer& o : kOffers) {
        const ScreenButton* watch = screen.Find(o.watch);
        const ScreenButton* decline = screen.Find(o.decline);
        if (!watch && !decline) {
            decided_.erase(std::string(o.kind));  // gone: the next one is a new offer
            watchTaps_.erase(std::string(o.kind));
            continue;
        }
        // The index creates a zero count for an offer seen for the first time. After three watch
        // presses the answer turns to decline.
        const bool tried = watchTaps_[std::string(o.kind)] >= kWatchTries;
        // If the wanted button isn't there, pick is null and the search moves on; a wish to watch
        // doesn't fall back to declining.
        const ScreenButton* pick = Watch(o.kind) && !tried ? watch : decline;
        if (pick) return *pick;
    }
    const ScreenButton* mode = screen.Find(strategy_.hardMode ? "HardModeAdsButton"
                                                              : "NormalModeAdsButton");
    if (mode) return *mode;
    // The order of the list is the priority when several are up at once.
    for (const std::string_view name : kPlain)
        if (const ScreenButton* b = screen.Find(name)) return *b;
    // Without playOn the end screen is left alone, so the run stops there.
    if (playOn_)
        if (const ScreenButton* next = screen.Find("NextButton")) return *next;
    return std::nullopt;
}

std::optional<ScreenButton> PopupAnswers::HudBoost(const Screen& screen, double now) {
    if (strategy_.videos == Videos::Never) return std::nullopt;
    // A boost that won its roll stays chosen through the reaction time. Rolling again on the next
    // frame would most likely lose it and reset the wait in Next. If its button goes away, the
    // wish is dropped.
    if (wantedBoost_) {
        if (const ScreenButton* b = screen.Find(*wantedBoost_)) return *b;
        wantedBoost_.reset();
    }
    for (const std::string_view name : kHudBoosts) {
        const ScreenButton* b = screen.Find(name);
        if (!b) continue;
        if (strategy_.videos == Videos::Always) return *b;
        // At most one roll a second: a chance of 0.05 means about 20 rolls on average before a
        // press.
        if (now - lastBoostRoll_ < kBoostRollSeconds) return std::nullopt;
        lastBoostRoll_ = now;
        if (!Coin(kBoostChance)) return std::nullopt;
        wantedBoost_ = b->name;
        return *b;
    }
    return std::nullopt;
}

std::optional<ScreenButton> PopupAnswers::Next(const Screen& screen, double now) {
    std::optional<ScreenButton> choice = Choose(screen);
    if (!choice && !screen.popupShown) choice = HudBoost(screen, now);
    if (!choice) {
        // Nothing to press any more, so a button that comes back starts a new wait.
        pending_.reset();
        return std::nullopt;
    }
    // Also true when another button takes over during the wait, which restarts the clock for the
    // new one.
    if (pending_ != choice->name) {
        // Something new to press: look at it for a moment first.
        pending_ = choice->name;
        pendingSince_ = now;
        reaction_ = ReactionSeconds();
        return std::nullopt;
    }
    // With the fixed 0.4 s, a button first seen at 10.0 is tapped on the first frame at or after
    // 10.4.
    if (now - pendingSince_ < reaction_) return std::nullopt;
    // If the button is still there after the tap, it needs another full reaction time, so it isn't
    // hammered every frame.
    pending_.reset();
    if (wantedBoost_ == choice->name) wantedBoost_.reset();
    for (const Offer& o : kOffers)
        if (o.watch == choice->name) watchTaps_[std::string(o.kind)] += 1;
    // Presses are counted here, when the tap is really given out, and not while the bot is still
    // waiting.
    return choice;
}

}  // namespace app::autoplay
