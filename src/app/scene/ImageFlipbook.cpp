/*
 * Turns accumulated unscaled time into a frame number that wraps: 0.25 s at 0.1 s per frame shows
 * frame 2.
 */
#include "app/scene/ImageFlipbook.h"

#include <cmath>

#include "engine/World.h"
#include "engine/ui/Image.h"

namespace app {

void ImageFlipbook::Update() {
    if (!image || frames.empty() || secondsPerFrame <= 0.f) return;
    elapsed_ += world().unscaledDeltaTime();
    const auto step = static_cast<std::size_t>(std::floor(elapsed_ / secondsPerFrame));
    image->picture = frames[step % frames.size()];
}

}  // namespace app
