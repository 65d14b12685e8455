#pragma once
// The rank board on the end screen. Each time it becomes active it invents a starting
// rank for the player, fills the list with rival rows just above and below, and scrolls
// the list for scrollSeconds of real time so that the player's row climbs
// [climbMin, climbMax) places; then it shows the new rank and the run's total EXP. Its one
// saved value is "rankSave".
//
// Layout units are reference pixels with y DOWN: the rows above the player sit at
// y = -itemOffset * i inside `parent`, the rows below at +itemOffset * i, and the scroll
// moves `parent` down (to +target) so the rows above pass the player's row.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/Prefab.h"
#include "engine/Signal.h"
#include "engine/Tween.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine
namespace core {
struct PlayerStatsSO;
}

namespace ui {

class RankItemOther;
class RankItemPlayer;
class RankViewport;

class Rank final : public engine::Component {
  public:
    static constexpr float kSettleSeconds = 0.2f;  // the player's row back to scale 1
    static constexpr std::int32_t kUntouchedRank = 1000;

    // Scene settings.
    /// The rival row: builds a RectTransform, a RankItemOther, a UiTriggerArea and the
    /// tag "Rank" on the object it is given.
    engine::Prefab item;
    engine::RectTransform* parent = nullptr;  // holds the rival rows; the scroll moves it
    RankItemPlayer* itemPlayer = nullptr;
    std::int32_t numberOfItemAbove = 0;  // rows above the player, plus one
    std::int32_t numberOfItemBelow = 0;  // rows below, plus one
    float itemOffset = 0.f;              // pixels between rows
    /// The very first board's starting rank is drawn from [startRankMin, startRankMax);
    /// every later board starts at startRankMax.
    std::int32_t startRankMin = 0;
    std::int32_t startRankMax = 0;
    std::int32_t climbMin = 0;  // places climbed, inclusive
    std::int32_t climbMax = 0;  // exclusive
    float scrollSeconds = 0.f;  // the climb, real seconds
    /// The rivals' names, drawn uniformly (a name listed twice comes twice as often).
    std::vector<std::string> rivalNames;
    /// Flag pictures (Art names) by device-language code; rivals draw from all of them.
    std::vector<std::string> flats;
    engine::Ease ease = engine::Ease::InOutCubic;
    engine::Button* btnNext = nullptr;  // the end screen's next button
    core::PlayerStatsSO* playerStats = nullptr;

    std::int32_t playerRank = 0;                // before the climb; after it, the score
    std::int32_t currentRank = kUntouchedRank;  // of the last rival row that touched the player's

    /// The device's language code (platform::SystemLanguage); indexes `flats`.
    std::int32_t deviceLanguage = 0;
    /// The player's flag when `flats` has no picture for deviceLanguage.
    std::string unknownFlag;
    /// The player's row's scale while it climbs; the climb ends by scaling it to 1.
    float playerStartScale = 1.f;
    /// Fades the rows at the list's edges; refreshed after every scroll step (may be null).
    RankViewport* viewport = nullptr;

    void Awake() override;
    /// Builds the board anew and starts the climb.
    void OnEnable() override;
    void OnDestroy() override;

    /// currentRank = rank (raised by the player's row for each rival row it meets).
    void OnCollideRankItem(std::int32_t rank);

    // What the board shows, for QA and tests.
    [[nodiscard]] std::int32_t offsetRank() const { return offsetRank_; }
    [[nodiscard]] float target() const { return target_; }
    [[nodiscard]] bool climbing() const { return climbing_; }
    [[nodiscard]] const std::vector<RankItemOther*>& rowsAbove() const { return above_; }
    [[nodiscard]] const std::vector<RankItemOther*>& rowsBelow() const { return below_; }
    /// The flag the player's row takes for a language code.
    [[nodiscard]] const std::string& PlayerFlag(std::int32_t languageCode) const;

  private:
    void DrawStartRank();
    void ClearRows();
    RankItemOther* MakeRow(float y, std::int32_t rank);
    void OnScrollEnd();

    std::int32_t offsetRank_ = 0;
    float target_ = 0.f;
    bool climbing_ = false;
    std::vector<RankItemOther*> above_;  // nearest first
    std::vector<RankItemOther*> below_;
    engine::Signal<std::int32_t>::Token token_ = 0;
    engine::Tween scroll_;
};

}  // namespace ui
