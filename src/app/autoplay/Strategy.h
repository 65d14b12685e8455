#pragma once
// How the autoplay bot answers what a player decides: whether it watches the videos that
// popups offer, and which mode it picks at the mode choice. Written as "VIDEOS" or
// "VIDEOS-MODE": never, always or random; normal (the default) or hard. Examples:
// "never", "always-hard", "random-normal".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app::autoplay {

enum class Videos : std::uint8_t {
    Never,   // declines every offer; never taps a boost button on the HUD
    Always,  // watches every offer and takes every boost the HUD offers
    Random,  // a coin toss for each offer and each boost button that comes up
};

struct Strategy {
    Videos videos = Videos::Never;
    bool hardMode = false;
    /// The canonical text ("never-normal"), used as the strategy's label in reports.
    [[nodiscard]] std::string Name() const;
};

/// Null for a text that names no strategy.
[[nodiscard]] std::optional<Strategy> ParseStrategy(std::string_view text);
/// One line for the usage and for error messages.
inline constexpr const char* kStrategyHelp =
    "never|always|random, optionally followed by -normal (the default) or -hard";

}  // namespace app::autoplay
