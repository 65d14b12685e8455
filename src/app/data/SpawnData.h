#pragma once
// The spawn director's designer values and the enemy path's layout, from the data file's
// "enemySpawner" section.
#include <array>
#include <string_view>
#include <vector>

namespace app {

class DataReader;

struct SpawnerData {
    /// Band fields in the director's order: DownTo_5_7, DownTo_3_4, DownTo_1_2, SameLevel,
    /// UpTo_1_2, UpTo_3_4, UpTo_5_7.
    static constexpr std::array<std::string_view, 7> kRepeatFields{
        "DownTo_5_7_Repeat", "DownTo_3_4_Repeat", "DownTo_1_2_Repeat", "SameLevelRepeat",
        "UpTo_1_2_Repeat",   "UpTo_3_4_Repeat",   "UpTo_5_7_Repeat"};
    static constexpr std::array<std::string_view, 7> kRateFields{
        "DownTo_5_7_Rate", "DownTo_3_4_Rate", "DownTo_1_2_Rate", "sameLevelRate",
        "UpTo_1_2_Rate",   "UpTo_3_4_Rate",   "UpTo_5_7_Rate"};

    std::array<float, 7> repeat{};  // each band's pause after its spawn step, game seconds
    std::array<float, 7> rate{};    // each band's chance per spawn step, 0..1
    /// Heights of the spawn points on each side, as shares of the view's half-height
    /// (-1 bottom edge, 1 top edge).
    std::vector<float> spawnHeights{0.f};
    /// How far outside the view's side edges the spawn points and the inner faces of the
    /// enemies' walls sit, as shares of the view's half-height (so they keep their place
    /// on screen as the camera zooms out). The walls must sit further out.
    float spawnMargin = 0.3f;
    float wallMargin = 0.65f;
};

/// Reads root["enemySpawner"]; throws DataError naming the field.
void ReadSpawner(const DataReader& root, SpawnerData& out);

}  // namespace app
