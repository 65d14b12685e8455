/*
 * Drains a fill image while the matching boost flag on the run controller is set. `boost` selects
 * both the length read in OnEnable and the flag polled in Update, and the bar is refilled on
 * showing and on hiding.
 */
#include "world/BoostTimeBar.h"

#include "core/GameManager.h"
#include "engine/Assert.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "world/TimerFill.h"

namespace world {

void BoostTimeBar::OnEnable() {
    engine::ExpectSetting(gameManager.get(), "a boost timer bar needs the run controller");
    engine::ExpectSetting(image, "a boost timer bar needs its fill image");
    if (!gameManager || !image) return;
    duration =
        boost == Boost::DoubleExp ? gameManager->BoostDoubleEXPTime : gameManager->StackExpTime;
    image->fillAmount = defaultValue;
}

bool BoostTimeBar::Running() const {
    if (!gameManager) return false;
    return boost == Boost::DoubleExp ? gameManager->isDoubleExp : gameManager->isStackExp;
}

void BoostTimeBar::Update() {
    if (!image || !Running()) return;
    // The image's own fill is the only record of progress, so a bar whose boost stops running
    // stays where it is.
    image->fillAmount = timer_fill::Lowered(image->fillAmount, duration, world().deltaTime());
}

void BoostTimeBar::OnDisable() {
    if (image) image->fillAmount = defaultValue;
}

}  // namespace world
