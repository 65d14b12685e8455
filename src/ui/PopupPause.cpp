#include "ui/PopupPause.h"

#include "core/ServiceRequests.h"

namespace ui {

// The ad service ignores these while ads are switched off.
void PopupPause::OnEnable() {
    if (auto* ads = core::AdsManager::Instance()) ads->ShowMRec();
}

void PopupPause::OnDisable() {
    if (auto* ads = core::AdsManager::Instance()) ads->HideMRec();
}

}  // namespace ui
