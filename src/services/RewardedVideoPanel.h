#pragma once
// The stand-in rewarded video: a full-screen panel of its own (above every other canvas)
// with a dark backdrop that takes every touch, a title and a big countdown.
#include "engine/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
class World;
}  // namespace engine

namespace services {

class RewardedVideoPanel final : public engine::Component {
  public:
    /// Drawn above the game's canvases and popups.
    static constexpr int kSortOrder = 1000;

    /// Builds the panel, hidden, under `parent` (a non-UI object: the panel is its own canvas).
    static RewardedVideoPanel& Build(engine::World& world, engine::GameObject& parent);

    /// Shows the panel counting down from `seconds`.
    void Open(float seconds);
    /// Seconds still to watch and the share watched so far (0..1).
    void SetProgress(float remainingSeconds, float watched);
    void Close();
    [[nodiscard]] bool isOpen() const;
    [[nodiscard]] const engine::Text& countdown() const { return *countdown_; }

  private:
    engine::Text* countdown_ = nullptr;
    engine::Text* caption_ = nullptr;
    engine::Image* progressFill_ = nullptr;
};

}  // namespace services
