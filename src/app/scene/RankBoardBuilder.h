#pragma once
// The rank board of the end screen: a recessed tile with the scrolling list of rival
// rows and the player's gold row fixed over its middle.
#include <cstdint>

namespace engine {
class GameObject;
class World;
}  // namespace engine
namespace core {
struct PlayerStatsSO;
}
namespace ui {
class Rank;
class RankItemPlayer;
class RankViewport;
}  // namespace ui

namespace app {

struct RankBoardData;

struct RankBoardRefs {
    engine::GameObject* board = nullptr;  // "RankBoard"
    ui::Rank* rank = nullptr;
    ui::RankItemPlayer* player = nullptr;
    ui::RankViewport* viewport = nullptr;
};

/// Builds the board filling `parent`'s box (any size; rows take its width). The board
/// builds its rows and climbs each time `parent` becomes active. `stats` must outlive it.
/// deviceLanguage: platform::SystemLanguage of the device (indexes the flags).
RankBoardRefs BuildRankBoard(engine::World& world, engine::GameObject& parent,
                             core::PlayerStatsSO& stats, const RankBoardData& data,
                             std::int32_t deviceLanguage);

}  // namespace app
