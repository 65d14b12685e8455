/*
 * Compares the animator's open flag with shown_ in each LateUpdate and starts a slide and a fade
 * when the two differ. shown_ changes as a slide starts, not as it ends, so it names the state
 * being moved to. SnapClosed puts everything in the closed state at once, without calling
 * onClosed.
 */
#include "ui/SettingPanelSlide.h"

#include "engine/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/packages/Tweening.h"
#include "ui/SettingController.h"

namespace ui {

void SettingPanelSlide::Awake() {
    // Taken before SnapClosed zeroes the alpha; read afterwards, the open look would be lost.
    if (dim) dimAlpha_ = dim->color.a;
    SnapClosed();
}

void SettingPanelSlide::OnDisable() {
    // Whoever hid the panel owns what comes next; it opens from closed next time.
    SnapClosed();
}

void SettingPanelSlide::LateUpdate() {
    const bool open = animator && animator->GetBool(SettingController::kOpenParameter);
    if (open != shown_) Slide(open);
}

void SettingPanelSlide::Slide(bool open) {
    shown_ = open;
    // The flag can flip in the middle of a slide, and two tweens must not drive the same position
    // or alpha.
    move_.Kill();
    fade_.Kill();
    if (blocker) blocker->blocksRaycasts = open;
    if (panel) {
        move_ = platform::DOAnchorPosY(*panel, open ? shownY : hiddenY, seconds)
                    .SetEase(open ? engine::Ease::OutBack : engine::Ease::InBack)
                    .SetUpdate(true);
        if (!open)
            move_.OnComplete([this] {
                if (onClosed) onClosed();
            });
    }
    if (dim) fade_ = platform::DOFade(*dim, open ? dimAlpha_ : 0.f, seconds).SetUpdate(true);
    // With no panel there is no slide to wait for, so the close is reported at once.
    if (!panel && !open && onClosed) onClosed();
}

void SettingPanelSlide::SnapClosed() {
    move_.Kill();
    fade_.Kill();
    shown_ = false;
    if (panel) panel->anchoredPosition.y = hiddenY;
    if (dim) dim->color.a = 0.f;
    if (blocker) blocker->blocksRaycasts = false;
}

}  // namespace ui
