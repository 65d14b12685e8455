#pragma once
// The small badge over an enemy's head that tells, relative to the player's level right
// now, whether it is food, bites one heart, bites two, or kills: by shape and colour, so
// it reads without telling colours apart. It keeps the same size on screen at every zoom.
#include <array>
#include <string>

#include "core/Threat.h"
#include "engine/Component.h"

namespace core {
struct PlayerStatsSO;
class GameManager;
}  // namespace core
namespace engine {
class SpriteRenderer;
}

namespace world {

class ThreatMarker final : public engine::Component {
  public:
    // Scene settings.
    const core::PlayerStatsSO* playerStats = nullptr;
    /// The pictures by core::Threat, all of the same pixel height.
    std::array<std::string, core::kThreatCount> pictures;
    float picturePixelsTall = 1.f;
    float pixelsPerUnit = 100.f;
    /// Local height of the enemy's head top (world units) and the badge's height as a
    /// share of the visible height, with the gap between them in badge heights.
    float headTop = 0.f;
    float screenShare = 0.03f;
    float gapShare = 0.15f;
    /// Food is the commonest badge: drawn a little smaller, so a crowd stays readable.
    std::array<float, core::kThreatCount> sizeByThreat{0.8f, 1.f, 1.f, 1.1f};

    void Start() override;
    void LateUpdate() override;

    /// What the marker shows now; no value while it shows nothing (the giant fears none).
    [[nodiscard]] const std::string& shownPicture() const;

  private:
    [[nodiscard]] bool PlayerIsGiant() const;

    engine::SpriteRenderer* sprite_ = nullptr;
    int enemyLevel_ = 0;
};

}  // namespace world
