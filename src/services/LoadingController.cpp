/*
 * Runs the loading scene as one routine: reset the bar and arrow, wait a frame, choose a duration,
 * animate both over it, then load the menu.
 */
#include "services/LoadingController.h"

#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/device/FrameRate.h"
#include "platform/packages/Tweening.h"
#include "services/AdsManager.h"

namespace services {

void LoadingController::Start() {
    platform::FrameRate::SetTargetFrameRate(kTargetFrameRate);
    platform::FrameRate::SetVSyncCount(0);
    StartCoroutine(Loading(), "Loading");
}

engine::Routine LoadingController::Loading() {
    _imgFillLoading->fillAmount = 0.f;
    _fillArrow->anchoredPosition = {_fillArrowRange.x, 0.f};
    // By the end of this frame the ad service has counted this start.
    co_await engine::EndOfFrame{};
    const AdsManager* ads = AdsManager::Instance;
    const float time =
        ads ? LoadingTimeFor(ads->CountOpenGame(), ads->IsCanShowAOA()) : kLoadingSeconds;
    loadingTime_ = time;
    (void)platform::DOFillAmount(*_imgFillLoading, 1.f, time);
    (void)platform::DOAnchorPosX(*_fillArrow, _fillArrowRange.y, time);
    co_await engine::WaitSeconds{time};
    // The exact float comparison holds because time is an unchanged copy of one of two constants:
    // start count 2 with an ad allowed gives 6 s, count 1 gives 1 s. Instance is read again
    // because seconds have passed since the first read.
    if (time == kLoadingWithAdSeconds && AdsManager::Instance) AdsManager::Instance->ShowAOA(true);
    world().scenes().LoadScene(kMenuScene);
}

}  // namespace services
