#pragma once
// The rank board's and the rating prompt's fields of the QA control protocol:
//   state: rank (playerRank, offsetRank, currentRank, the rank and score the player's row
//          shows, rival rows above and below, climbing), rating (visible, step,
//          _rateCount), stores (every key and value of the preference store and of the
//          save store) and the journal urls (addresses the game asked to open).
namespace engine {
class QaHooks;
class World;
}  // namespace engine

namespace app {

void RegisterRankQa(engine::QaHooks& hooks, engine::World& world);

}  // namespace app
