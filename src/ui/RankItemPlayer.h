#pragma once
// The player's row on the rank board, fixed over the scrolling list. Each rival row
// that enters its trigger area (a UiTriggerArea on the same object) is announced
// through EventManager::OnCollideRankItem with that row's rank.
#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace ui {

class RankItemPlayer final : public engine::Component {
  public:
    // Scene settings.
    engine::Text* rank = nullptr;
    engine::Text* score = nullptr;
    engine::Image* flat = nullptr;

    /// Hooks its object's UiTriggerArea up to OnTriggerEnter.
    void Awake() override;

    /// The rank text reads "#" and the number.
    void SetRank(std::int32_t value);
    /// The score text reads the number in decimal.
    void SetScore(std::int32_t value);
    void SetFlat(const std::string& picture);

    /// Another trigger area entered this one: a rival row (tag "Rank" with a
    /// RankItemOther) raises OnCollideRankItem with its rank; anything else is ignored.
    void OnTriggerEnter(engine::GameObject& other);
};

}  // namespace ui
