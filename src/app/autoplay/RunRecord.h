#pragma once
// The figures of one autoplay run, as the run recorder takes them and the simulator reads
// them back. Times are game seconds since play began (the clock stands still behind the
// popups that freeze the game), unless named real.
#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace app::autoplay {

/// Enemies on screen are counted by their level minus the player's, from -kGapReach to
/// +kGapReach (the ends take everything beyond).
inline constexpr int kGapReach = 7;
inline constexpr int kGapBuckets = 2 * kGapReach + 1;
inline constexpr int kLevels = 20;  // 0..18 and the won level 19

/// One look at the arena, taken every kSampleSeconds of play while the player is on the
/// field and no popup holds the game.
struct Sample {
    float time = 0.f;
    std::int32_t level = 0;
    std::int32_t score = 0;  // EXP so far
    std::int32_t health = 0;
    bool giant = false;      // the stacked-EXP giant: the gaps are the giant's
    std::array<std::uint16_t, kGapBuckets> onScreen{};  // by gap, index 0 = -kGapReach
    std::uint16_t items = 0;  // boost bubbles on screen
};
inline constexpr float kSampleSeconds = 0.5f;

struct RunRecord {
    std::string strategy;
    std::string data;  // the game data file's label
    std::uint64_t seed = 0;
    std::string outcome = "unfinished";  // "win", "death" or "unfinished"
    double endTime = 0.0;      // the win, the last death, or where the record stopped
    double endRealTime = 0.0;  // the same moment on the device's clock (ads included)
    std::int32_t mode = 1;
    std::int32_t startLevel = 0;  // after the prize wheel
    std::int32_t finalLevel = 0;
    std::int32_t score = 0;       // EXP of the run (its rank board score)
    std::int32_t rank = -1;       // shown on the rank board; -1 when never shown
    /// Game seconds at which each level was first reached, -1 for never (giant levels do
    /// not count).
    std::array<double, kLevels> levelTimes{};
    std::array<std::int32_t, 3> hitsByGap{};  // bites from 1, 2, and 3 or more levels above
    std::int32_t deaths = 0;
    std::int32_t revives = 0;
    std::int32_t waves = 0;       // warning signs seen
    std::int32_t itemsMet = 0;    // boost bubbles that came on screen
    std::int32_t itemsTaken = 0;  // bubbles touched
    std::map<std::string, std::int32_t> offersShown;  // by offer: wheel, breakthrough, ...
    std::map<std::string, std::int32_t> offersTaken;  // videos asked for
    std::map<std::string, std::int32_t> adsShown;     // full-screen ads by format
    std::vector<Sample> samples;

    RunRecord() { levelTimes.fill(-1.0); }
    [[nodiscard]] double ExpPerMinute() const;
};

/// The sum of a count by kind.
[[nodiscard]] std::int32_t Total(const std::map<std::string, std::int32_t>& counts);

[[nodiscard]] nlohmann::json ToJson(const RunRecord& r);
/// Throws nlohmann::json::exception for a record of the wrong shape.
[[nodiscard]] RunRecord RunRecordFromJson(const nlohmann::json& j);

/// Appends one JSON line per record; false with a reason when the file cannot be written.
[[nodiscard]] bool AppendRunLog(const std::string& path, const std::vector<RunRecord>& records,
                                std::string& error);

}  // namespace app::autoplay
