#pragma once
// The reward popup's display: the level won on the prize wheel, as "Lv n" with that
// level's dinosaur. The popup controller's reward is read once, when this is created, so
// the popup must first be activated after the wheel has set it.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
namespace core {
class PopupState;
}

namespace world {

class CheckReward final : public engine::Component {
  public:
    /// The last level with a picture, counted from 0.
    static constexpr std::int32_t kTopPicture = 13;

    // Scene settings.
    std::vector<engine::GameObject*> m_DinoSpawnList;  // entry i shows level i's dinosaur
    engine::Text* label = nullptr;                     // "Lv " + (level + 1)

    engine::Ref<core::PopupState> popupManager;  // PopupState::Instance at creation
    std::int32_t level = 0;                    // the level won (levels added to 0)

    void Awake() override;
    /// Shows the entry at the end of the frame.
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] std::int32_t Entry() const;

  private:
    engine::Routine ShowAtEndOfFrame();
};

}  // namespace world
