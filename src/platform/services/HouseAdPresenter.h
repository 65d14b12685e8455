#pragma once
// What the house-ad network needs from the screen: a full-screen ad card, and the banner
// and medium-rectangle boxes. The game draws them (services::HouseAdOverlay).
#include <functional>

#include "platform/services/AdMediation.h"

namespace platform {

class HouseAdPresenter {
  public:
    /// Reported by the card while it is up; onClosed comes last and exactly once.
    struct Callbacks {
        std::function<void()> onClicked;
        std::function<void()> onRewarded;  // rewarded ads, when the countdown has run out
        std::function<void()> onClosed;
    };

    virtual ~HouseAdPresenter() = default;
    /// Shows a full-screen card for an interstitial, rewarded or app-open ad.
    virtual void PresentFullScreen(AdFormat format, Callbacks callbacks) = 0;
    virtual void SetBannerVisible(bool visible) = 0;
    virtual void SetMRecVisible(bool visible) = 0;
    /// Called with Banner or MRec when the player presses that box's call to action.
    virtual void SetBoxClicked(std::function<void(AdFormat format)> onClicked) = 0;
};

}  // namespace platform
