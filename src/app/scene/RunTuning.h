#pragma once
// Hands the data file's rule numbers to the components that play by them. The scene
// builders call these, and so do tests, so both run on the same numbers.
namespace core {
class GameManager;
class PopupState;
}  // namespace core
namespace player {
class Combo;
class PlayerManager;
class ScreenBorder;
}  // namespace player
namespace ui {
class DeadTimePopup;
class PopupManager;
class Rank;
}  // namespace ui

namespace app {

struct GameData;
struct RankBoardData;

/// The boosts' lengths and ad pacing, the bomb's start stock and the zoom by level.
void TuneRunController(core::GameManager& game, const GameData& data);
/// The idle countdown.
void TunePopups(core::PopupState& popups, const GameData& data);
/// The prize wheel's delays and its free declines.
void TuneRunOpening(ui::PopupManager& popups, const GameData& data);
/// The dead popup's revive time, its ring starting full.
void TuneDeadRing(ui::DeadTimePopup& ring, const GameData& data);
/// The protections after a bite, a revive or a breakthrough choice.
void TunePlayer(player::PlayerManager& player, const GameData& data);
/// The meals' chain window and from which meal it shows.
void TuneCombo(player::Combo& combo, const GameData& data);
/// The bottom margin by level.
void TuneBorder(player::ScreenBorder& border, const GameData& data);
/// The board's rows, start ranks, climb and rival names.
void TuneRankBoard(ui::Rank& rank, const RankBoardData& data);

}  // namespace app
