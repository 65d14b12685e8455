#pragma once
// Plays a picture sequence on a UI image, looping, on the real clock (so it keeps moving
// while the game is frozen).
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Image;
}

namespace app {

class ImageFlipbook final : public engine::Component {
  public:
    engine::Image* image = nullptr;   // setting
    std::vector<std::string> frames;  // setting: Art names, in order
    float secondsPerFrame = 0.1f;     // setting

    void Update() override;

  private:
    double elapsed_ = 0.0;
};

}  // namespace app
