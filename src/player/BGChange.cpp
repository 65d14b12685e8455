/*
 * Picks one name from the list and writes it to the object's Image or, lacking one, its
 * SpriteRenderer; with neither, or with an empty list, it logs a warning and changes nothing.
 */
#include "player/BGChange.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace player {

void BGChange::Start() {
    image = gameObject().GetComponent<engine::Image>();
    if (!image) sprite_ = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!image && !sprite_) {
        engine::log::Warning("Background: '" + gameObject().name() + "' has no picture to change");
        return;
    }
    if (sprites.empty()) {
        engine::log::Warning("Background: '" + gameObject().name() + "' has no pictures to pick");
        return;
    }
    // Relies on the empty-list return above: with size 0 no index would be valid.
    const int r = world().random().Range(0, static_cast<int>(sprites.size()));
    shown_ = sprites[static_cast<std::size_t>(r)];
    if (image)
        image->picture = shown_;
    else
        sprite_->picture = shown_;
}

}  // namespace player
