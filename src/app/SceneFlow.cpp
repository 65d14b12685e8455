/*
 * Registers the operations that open the game and the menu, and runs the loading bar as a
 * coroutine that ends by opening the menu.
 */
#include "app/SceneFlow.h"

#include <algorithm>
#include <cmath>

#include "app/Scenes.h"
#include "engine/GameObject.h"
#include "engine/Operations.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/Image.h"

namespace app {

void SceneFlow::Awake() {
    engine::World& w = world();
    w.operations().Register("SceneFlow.Play", this, [&w] { w.scenes().LoadScene(kGameScene); });
    w.operations().Register("SceneFlow.Menu", this, [&w] { w.scenes().LoadScene(kMenuScene); });
}

void LoadingBar::Start() {
    StartCoroutine(Fill(), "Fill");
}

engine::Routine LoadingBar::Fill() {
    const double start = world().realtime();
    // With seconds at 2, half a second gives 0.25. Zero seconds skips the wait, and without a bar
    // image the timing stays the same.
    while (world().realtime() - start < seconds) {
        if (fill) fill->fillAmount = static_cast<float>((world().realtime() - start) / seconds);
        co_await engine::NextFrame{};
    }
    if (fill) fill->fillAmount = 1.f;
    world().scenes().LoadScene(kMenuScene);
}

}  // namespace app
