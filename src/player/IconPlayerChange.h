#pragma once
// The two dinosaur icons of the HUD: the current level's and the next one's.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Records.h"
#include "engine/Component.h"

namespace engine {
class Image;
}
namespace core {
class GameManager;
}

namespace player {

class IconPlayerChange final : public engine::Component {
public:
    core::PlayerStatsSO* playerStats = nullptr;
    std::vector<std::string> sprites;  // entry i: level i's dinosaur picture (19 entries)
    engine::Image* imageLeft = nullptr;
    engine::Image* imageRight = nullptr;

    void Start() override;
    void Update() override;
    /// Shows the current level's icons (the argument is not consulted).
    void ChangeImage(std::int32_t level);
    /// Shows the icons of the level a breakthrough reaches.
    void ChangeImageBreakthrough();

private:
    core::GameManager* gameManager = nullptr;
};

}  // namespace player
