/*
 * Converts a Strategy to its label and back through one shared table, so each label that Name
 * writes can be read by ParseStrategy.
 */
#include "app/autoplay/Strategy.h"

namespace app::autoplay {

namespace {
struct VideosName {
    Videos videos;
    std::string_view name;
};
constexpr VideosName kVideos[] = {
    {Videos::Never, "never"}, {Videos::Always, "always"}, {Videos::Random, "random"}};
}  // namespace

std::string Strategy::Name() const {
    std::string name;
    for (const VideosName& v : kVideos)
        if (v.videos == videos) name = v.name;
    return name + (hardMode ? "-hard" : "-normal");
}

std::optional<Strategy> ParseStrategy(std::string_view text) {
    // Splits at the first dash only: "random" means normal mode, while "never-" and
    // "always-hard-x" fail because their mode parts, empty and "hard-x", match neither mode.
    const std::size_t dash = text.find('-');
    const std::string_view videos = text.substr(0, dash);
    const std::string_view mode = dash == std::string_view::npos ? "normal" : text.substr(dash + 1);
    Strategy s;
    if (mode == "hard")
        s.hardMode = true;
    else if (mode != "normal")
        return std::nullopt;
    for (const VideosName& v : kVideos) {
        if (v.name != videos) continue;
        s.videos = v.videos;
        return s;
    }
    return std::nullopt;
}

}  // namespace app::autoplay
