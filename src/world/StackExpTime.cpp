/*
 * Lowers the image's fill, while stacked EXP runs, by the share of buffTime each frame lasts: with
 * buffTime 10, half a second takes 0.05 off.
 */
#include "world/StackExpTime.h"

#include "core/GameManager.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "world/TimerFill.h"

namespace world {

void StackExpTime::OnEnable() {
    buffTime = gameManager->StackExpTime;
    Image->fillAmount = defaultValue;
}

void StackExpTime::Update() {
    if (!gameManager->isStackExp) return;
    Image->fillAmount = timer_fill::Lowered(Image->fillAmount, buffTime, world().deltaTime());
}

void StackExpTime::OnDisable() {
    Image->fillAmount = defaultValue;
}

}  // namespace world
