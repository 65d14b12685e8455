#pragma once
// The arena's background: one picture of the list, drawn at random when the scene starts.
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace player {

/// Shows the picture on its own object's Image, or its SpriteRenderer when it has no
/// Image. The draw uses the World's seeded random source, so a seeded run repeats.
class BGChange final : public engine::Component {
  public:
    std::vector<std::string> sprites;  // scene setting: background picture names

    void Start() override;

    /// The picture shown, empty until the component started.
    [[nodiscard]] const std::string& shown() const { return shown_; }

  private:
    engine::Image* image = nullptr;
    engine::SpriteRenderer* sprite_ = nullptr;
    std::string shown_;
};

}  // namespace player
