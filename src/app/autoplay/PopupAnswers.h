#pragma once
// Which button the bot taps next, by its strategy: the offers' watch or decline buttons,
// the mode choice, the wheel, the tutorial, the pause, the ads' close button, the menu's
// start, and (by strategy) the HUD's boost buttons. It waits a moment of reaction before
// each tap, as a person would, and decides once for each time an offer comes up.
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/autoplay/Strategy.h"
#include "engine/Math.h"

namespace engine {
class World;
}

namespace app::autoplay {

struct ScreenButton {
    std::string name;
    engine::Vec2 centre;  // reference pixels
};

/// The buttons a finger can press now, and the state of a full-screen ad.
struct Screen {
    std::vector<ScreenButton> buttons;  // interactable and reachable, in draw order
    bool adOpen = false;
    bool rewardPending = false;  // a rewarded ad still counting down: closing loses it
    bool popupShown = false;     // a popup holds the game

    [[nodiscard]] const ScreenButton* Find(std::string_view name) const;
};

/// Reads the screen from the live world.
[[nodiscard]] Screen LookAtScreen(const engine::World& world);

class PopupAnswers {
  public:
    /// playOn: tap through the end screen into the next run (a watched demo); otherwise
    /// the bot stops at the end screen.
    PopupAnswers(const Strategy& strategy, std::uint64_t seed, bool playOn);

    /// The button to tap now, if any. `now` is the real clock in seconds.
    [[nodiscard]] std::optional<ScreenButton> Next(const Screen& screen, double now);

  private:
    [[nodiscard]] std::optional<ScreenButton> Choose(const Screen& screen);
    /// A boost button of the HUD to press, by strategy (a random player now and then).
    [[nodiscard]] std::optional<ScreenButton> HudBoost(const Screen& screen, double now);
    [[nodiscard]] bool Watch(std::string_view offer);
    [[nodiscard]] bool Coin(double chance);
    [[nodiscard]] double ReactionSeconds();

    Strategy strategy_;
    std::mt19937_64 random_;
    bool playOn_;
    std::map<std::string, bool, std::less<>> decided_;  // offers on screen, watch or not
    std::map<std::string, int, std::less<>> watchTaps_;  // watch presses of the offer on screen
    std::optional<std::string> pending_;
    double pendingSince_ = 0.0;
    double reaction_ = 0.0;
    double lastBoostRoll_ = 0.0;
    std::optional<std::string> wantedBoost_;
};

}  // namespace app::autoplay
