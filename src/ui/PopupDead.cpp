#include "ui/PopupDead.h"

#include "core/ServiceRequests.h"

namespace ui {

// The ad service ignores these while ads are switched off.
void PopupDead::OnEnable() {
    if (auto* ads = core::AdsManager::Instance()) ads->ShowMRec();
}

void PopupDead::OnDisable() {
    if (auto* ads = core::AdsManager::Instance()) ads->HideMRec();
}

}  // namespace ui
