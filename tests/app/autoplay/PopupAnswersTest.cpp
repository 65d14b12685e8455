// The bot's answers to the popups, by strategy, after its moment of reaction.
#include <gtest/gtest.h>

#include "app/autoplay/PopupAnswers.h"

namespace {

using app::autoplay::ParseStrategy;
using app::autoplay::PopupAnswers;
using app::autoplay::Screen;

// Puts every button at the same spot, so position can't tell them apart and the answer has to come
// from the names and flags.
Screen With(std::initializer_list<const char*> names, bool popup = true) {
    Screen s;
    for (const char* n : names) s.buttons.push_back({n, {540.f, 960.f}});
    s.popupShown = popup;
    return s;
}

/// What the bot taps on this screen within two seconds of it appearing (none: "").
std::string TapOn(PopupAnswers& bot, const Screen& screen, double& now) {
    // Steps the clock at 60 frames a second. The caller's clock moves along, so later calls carry
    // on from there; a tap returns before the step, and the next call begins at the moment of that
    // tap.
    for (const double end = now + 2.0; now < end; now += 1.0 / 60.0)
        if (const auto tap = bot.Next(screen, now)) return tap->name;
    return "";
}

// One row of the table: the strategy's text, the buttons on the popup, and the button to be
// tapped, where an empty string means none.
struct Case {
    const char* strategy;
    std::vector<const char*> buttons;
    const char* expected;
};

class Answers : public ::testing::TestWithParam<Case> {};

TEST_P(Answers, ByStrategy) {
    const Case& c = GetParam();
    // The parsed strategy is dereferenced unchecked, so every row must use a valid name. The last
    // argument is false for a single run; true makes the bot play on past the end screen.
    PopupAnswers bot(*ParseStrategy(c.strategy), 1, false);
    Screen screen;
    for (const char* n : c.buttons) screen.buttons.push_back({n, {}});
    screen.popupShown = true;
    double now = 0.0;
    EXPECT_EQ(TapOn(bot, screen, now), c.expected);
}

// Most popups appear under both "never" and "always", so only the strategy can explain the
// different answers. For the mode choice the suffix decides: "never-hard" takes the hard button
// even though its name speaks of ads, and plain "always" means normal mode.
INSTANTIATE_TEST_SUITE_P(
    Table, Answers,
    ::testing::Values(
        Case{"never", {"BreakthroughAdsButton", "BreakthroughCloseButton"}, "BreakthroughCloseButton"},
        Case{"always", {"BreakthroughAdsButton", "BreakthroughCloseButton"}, "BreakthroughAdsButton"},
        Case{"never", {"ReviveAdsButton", "ReplayButton"}, "ReplayButton"},
        Case{"always", {"ReviveAdsButton", "ReplayButton"}, "ReviveAdsButton"},
        Case{"never", {"AdsRewardButton", "CloseButton"}, "CloseButton"},
        Case{"never-hard", {"NormalModeAdsButton", "HardModeAdsButton"}, "HardModeAdsButton"},
        Case{"always", {"NormalModeAdsButton", "HardModeAdsButton"}, "NormalModeAdsButton"},
        // The wheel is spun, never declined; the end screen is where a single run stops.
        Case{"never", {"SpinButton", "NoThanksButton"}, "SpinButton"},
        Case{"always", {"NextButton"}, ""}));

TEST(PopupAnswers, WaitsAMomentBeforeTapping) {
    PopupAnswers bot(*ParseStrategy("never"), 1, false);
    const Screen tutorial = With({"HideTut"});
    // This first call shows the bot the screen. It must still hold back at 0.2 s and have tapped
    // by 0.5 s.
    EXPECT_FALSE(bot.Next(tutorial, 0.0));
    EXPECT_FALSE(bot.Next(tutorial, 0.2));
    const auto tap = bot.Next(tutorial, 0.5);
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->name, "HideTut");
}

TEST(PopupAnswers, LetsARewardedAdRunOutThenClosesIt) {
    PopupAnswers bot(*ParseStrategy("always"), 1, false);
    // An offer button stands beside the ad's close button. This strategy would normally tap it,
    // but not while an ad is open.
    Screen ad = With({"AdCloseButton", "BreakthroughAdsButton"});
    ad.adOpen = true;
    ad.rewardPending = true;
    double now = 0.0;
    EXPECT_EQ(TapOn(bot, ad, now), "") << "closing early would lose the reward";
    // The clock has run about two seconds by now, and the same bot goes on; only the pending
    // reward has changed.
    ad.rewardPending = false;
    EXPECT_EQ(TapOn(bot, ad, now), "AdCloseButton");
}

TEST(PopupAnswers, GivesAnOfferUpWhenItsVideoNeverComes) {
    PopupAnswers bot(*ParseStrategy("always"), 1, false);
    const Screen offer = With({"WatchAdsDouble", "CloseDoublePopup"});
    double now = 0.0;
    // The screen stays the same after each tap, as when no video opens. The bot tries three times,
    // and the fourth answer is to close the offer.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(TapOn(bot, offer, now), "WatchAdsDouble") << i;
    EXPECT_EQ(TapOn(bot, offer, now), "CloseDoublePopup");
}

TEST(PopupAnswers, HudBoostsOnlyForAPlayerWhoWatches) {
    // The false means no popup is shown, so these buttons belong to the game's own display.
    const Screen hud = With({"DoubleExpButton", "StackExpButton"}, false);
    double now = 0.0;
    PopupAnswers never(*ParseStrategy("never"), 1, false);
    EXPECT_EQ(TapOn(never, hud, now), "");
    PopupAnswers always(*ParseStrategy("always"), 1, false);
    EXPECT_EQ(TapOn(always, hud, now), "DoubleExpButton");
    // The same strategy took this button just above; with a popup shown it must leave it alone.
    PopupAnswers underPopup(*ParseStrategy("always"), 1, false);
    EXPECT_EQ(TapOn(underPopup, With({"DoubleExpButton"}, true), now), "");
}

TEST(PopupAnswers, RandomDecidesOncePerOfferAndReplaysBySeed) {
    const Screen offer = With({"WatchAdsBomb", "CloseBombPopup"});
    std::vector<std::string> first, second;
    // Two bots with the same seed each meet twelve offers, and their lists of answers must match
    // one for one.
    for (auto* out : {&first, &second}) {
        PopupAnswers bot(*ParseStrategy("random"), 42, false);
        double now = 0.0;
        for (int i = 0; i < 12; ++i) {
            out->push_back(TapOn(bot, offer, now));
            (void)bot.Next(With({}), now);  // the offer goes; the next one is a new one
        }
    }
    EXPECT_EQ(first, second);
    // Both answers must turn up among the twelve, which guards against a bot that settles on one.
    // This depends on seed 42 and on the order of random draws, so changing either may upset it.
    EXPECT_NE(std::count(first.begin(), first.end(), "WatchAdsBomb"), 0);
    EXPECT_NE(std::count(first.begin(), first.end(), "CloseBombPopup"), 0);
}

TEST(PopupAnswers, PlaysOnThroughTheEndScreenAsADemo) {
    PopupAnswers bot(*ParseStrategy("never"), 1, true);
    double now = 0.0;
    // The table's single-run bot leaves this same button alone.
    EXPECT_EQ(TapOn(bot, With({"NextButton"}), now), "NextButton");
    EXPECT_EQ(TapOn(bot, With({"StartButton"}, false), now), "StartButton");
}

}  // namespace
