#pragma once
// The loading scene's logic: fills the progress bar (1 s, or 6 s when an app-open ad may
// follow on a later start), then opens the menu.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace services {

class LoadingController final : public engine::Component {
  public:
    static constexpr float kLoadingSeconds = 1.f;
    /// Gives an app-open ad time to load.
    static constexpr float kLoadingWithAdSeconds = 6.f;
    static constexpr int kTargetFrameRate = 60;
    static constexpr int kMenuScene = 1;

    engine::Image* _imgFillLoading = nullptr;     // setting: fill amount 0..1 shows progress
    engine::RectTransform* _fillArrow = nullptr;  // setting: moved along with the fill
    engine::Vec2 _fillArrowRange{};               // setting: x = the arrow's start x, y = its end x

    void Start() override;

    /// The loading time for the app start count and whether an app-open ad may be shown.
    [[nodiscard]] static float LoadingTimeFor(int countOpenGame, bool canShowAOA) {
        return countOpenGame > 1 && canShowAOA ? kLoadingWithAdSeconds : kLoadingSeconds;
    }
    /// The loading time chosen for this start, seconds; 0 until it is chosen.
    [[nodiscard]] float loadingTime() const { return loadingTime_; }

  private:
    engine::Routine Loading();
    float loadingTime_ = 0.f;
};

}  // namespace services
