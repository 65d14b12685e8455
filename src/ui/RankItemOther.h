#pragma once
// A rival's row on the rank board: rank, name and flag. Its row template also carries a
// UiTriggerArea and the tag "Rank", so the player's row notices it passing.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace ui {

class RankItemOther final : public engine::Component {
  public:
    // Scene settings.
    engine::Text* txtRank = nullptr;
    engine::Text* txtName = nullptr;
    engine::Image* flat = nullptr;
    /// The row's backing; odd and even ranks take the two tints, so the list alternates.
    engine::Image* background = nullptr;
    engine::Color oddTint = engine::Color::White();
    engine::Color evenTint = engine::Color::White();

    std::int32_t rank = 0;

    /// rank = `value`; the rank text reads "#" and the number.
    void SetRank(std::int32_t value);
    void SetName(const std::string& name);
    /// The flag picture (an Art name).
    void SetFlat(const std::string& picture);
};

}  // namespace ui
