/*
 * Draws one frame of a World: background, then sprites through the camera, then the UI on top.
 * Layout groups are arranged between the two, so the UI is drawn from boxes settled in this frame.
 * Without a camera the screen is cleared to black and sprites are skipped, but the UI still
 * appears.
 */
#include "engine/render/DrawSystem.h"

#include <algorithm>
#include <vector>

#include "engine/ComponentCast.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {
Camera* MainCamera(World& world) {
    // Camera::main is process-wide; another World's camera must not draw this one.
    if (Camera::main && &Camera::main->world() == &world && Camera::main->isActiveAndEnabled())
        return Camera::main;
    // Falls back to the first camera of this world, in creation order, whose object is active.
    return world.FindObjectOfType<Camera>();
}

void DrawSprites(World& world, Renderer& renderer, const Camera& camera) {
    static std::vector<const SpriteRenderer*> sprites;  // kept: a frame allocates nothing
    // Clearing keeps the capacity and drops last frame's pointers, whose components may be gone.
    sprites.clear();
    for (const auto& o : world.objects()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        for (const auto& c : o->components())
            if (const auto* s = As<const SpriteRenderer>(c.get()); s && s->enabled())
                sprites.push_back(s);
    }
    // Lower sortingOrder is drawn first and so lies underneath. The sort is not stable, so order()
    // settles ties; otherwise overlapping sprites could swap between frames.
    std::sort(sprites.begin(), sprites.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                                  : a->order() < b->order();
    });
    for (const SpriteRenderer* s : sprites) s->Draw(renderer, camera);
}

void ArrangeLayouts(World& world) {
    // Parents first, so a group inside a group sees its final box.
    VisitUi(world, [](GameObject& o, const UiState&) {
        for (const auto& c : o.components())
            if (auto* g = As<LayoutGroup>(c.get()); g && g->enabled()) g->Arrange();
    });
}

void DrawUi(World& world, Renderer& renderer) {
    VisitUi(world, [&renderer](GameObject& o, const UiState& state) {
        // Images and texts on one object are drawn in component order, so a later one covers an
        // earlier one.
        for (const auto& c : o.components()) {
            if (!c->enabled()) continue;
            if (auto* image = As<Image>(c.get()))
                image->Draw(renderer, state);
            else if (auto* text = As<Text>(c.get()))
                text->Draw(renderer, state);
        }
    });
}
}  // namespace

void DrawFrame(World& world, Renderer& renderer) {
    renderer.BeginFrame();
    Camera* camera = MainCamera(world);
    renderer.Clear(camera ? camera->background : Color::Black());
    if (camera) DrawSprites(world, renderer, *camera);
    ArrangeLayouts(world);
    DrawUi(world, renderer);
    // Keeps a clip set during UI drawing from outlasting the frame.
    renderer.SetClip(std::nullopt);
}

}  // namespace engine
