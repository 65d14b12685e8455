/*
 * Drains the image's fill while the run's double-EXP flag is set; the duration is read again on
 * each activation, and both enabling and disabling put the fill back to defaultValue.
 */
#include "world/DoubleBuffTime.h"

#include "core/GameManager.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "world/TimerFill.h"

namespace world {

void DoubleBuffTime::OnEnable() {
    doubleTime = gameManager->BoostDoubleEXPTime;
    image->fillAmount = defaultValue;
}

void DoubleBuffTime::Update() {
    if (!gameManager->isDoubleExp) return;
    image->fillAmount = timer_fill::Lowered(image->fillAmount, doubleTime, world().deltaTime());
}

void DoubleBuffTime::OnDisable() {
    image->fillAmount = defaultValue;
}

}  // namespace world
