#pragma once
// The house ads on screen: a canvas of its own above every other (kept across scenes)
// with the full-screen ad card (interstitial, app-open, and rewarded with its countdown
// and end card), the banner strip and the medium rectangle at the bottom, and the
// interstitial loop's warning. A full-screen card pauses the game (the world's
// foreground): only this overlay runs, timed by its own frames, until it closes.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/ReferenceScreen.h"
#include "platform/services/HouseAdPresenter.h"

namespace engine {
class GameObject;
class Image;
class Text;
class World;
}  // namespace engine

namespace services {

/// Picture names of the house ads (drawn by the app at start-up).
namespace house_art {
inline constexpr const char* kCardInterstitial = "ad_card_inter";
inline constexpr const char* kCardRewarded = "ad_card_rewarded";
inline constexpr const char* kCardAppOpen = "ad_card_appopen";
inline constexpr const char* kBanner = "ad_banner";
inline constexpr const char* kMRec = "ad_mrec";
inline constexpr const char* kButton = "ad_button";
inline constexpr const char* kClose = "ad_close";
inline constexpr const char* kTag = "ad_tag";
inline constexpr const char* kRing = "ad_ring";
inline constexpr int kCardWidth = 920, kCardHeight = 1480;
inline constexpr int kBannerWidth = 1060, kBannerHeight = 150;
inline constexpr int kMRecWidth = 788, kMRecHeight = 656;  // 300 x 250 dp at 2.625 px/dp
/// The medium rectangle sits at the bottom centre of the reference screen, this far up
/// from its edge; a popup that shows it keeps every control above kMRecTop.
inline constexpr int kMRecBottomMargin = 24;
inline constexpr int kMRecTop = engine::kReferenceHeightPx - kMRecBottomMargin - kMRecHeight;
inline constexpr int kButtonWidth = 560, kButtonHeight = 170;
inline constexpr int kCloseSize = 120;
inline constexpr int kTagWidth = 130, kTagHeight = 64;
inline constexpr int kRingSize = 340;
}  // namespace house_art

class HouseAdOverlay final : public engine::Component, public platform::HouseAdPresenter {
  public:
    static constexpr int kSortOrder = 30000;          // above every canvas of the game
    static constexpr float kCloseAfterSeconds = 2.f;  // real seconds before the close button
    static constexpr float kRewardSeconds = 5.f;      // real seconds a rewarded ad must run
    static constexpr float kToastSeconds = 2.5f;

    /// Builds the overlay under `parent` (a non-UI object that outlives scenes).
    static HouseAdOverlay& Build(engine::World& world, engine::GameObject& parent);

    void Update() override;
    void OnDestroy() override;

    void PresentFullScreen(platform::AdFormat format, Callbacks callbacks) override;
    void SetBannerVisible(bool visible) override;
    void SetMRecVisible(bool visible) override;
    void SetBoxClicked(std::function<void(platform::AdFormat format)> onClicked) override;

    /// Closes the card (the close button's action); a rewarded ad closed before its
    /// countdown ran out grants nothing.
    void Close();
    void ClickAd();
    /// The banner's or the medium rectangle's call to action.
    void ClickBox(platform::AdFormat format) const;

    [[nodiscard]] bool fullScreenOpen() const { return open_; }
    /// The kind of the full-screen ad on screen (the last one shown when none is open).
    [[nodiscard]] platform::AdFormat format() const { return format_; }
    [[nodiscard]] bool rewardGranted() const { return granted_; }
    [[nodiscard]] bool closeButtonShown() const;

  private:
    void BuildFullScreen(engine::World& world, engine::GameObject& root);
    void BuildBanner(engine::World& world, engine::GameObject& root);
    void BuildMRec(engine::World& world, engine::GameObject& root);
    /// The loop's countdown label (AdsWarning), out of sight above the screen until needed.
    static void BuildWarning(engine::World& world, engine::GameObject& root);
    void ShowCountdown(float remaining);
    void ShowEndCard();

    engine::GameObject* fullScreen_ = nullptr;
    engine::GameObject* banner_ = nullptr;
    engine::GameObject* mrec_ = nullptr;
    engine::GameObject* closeButton_ = nullptr;
    engine::GameObject* closeTimer_ = nullptr;
    engine::GameObject* callToAction_ = nullptr;
    engine::GameObject* countdownGroup_ = nullptr;
    engine::GameObject* endStar_ = nullptr;
    engine::Image* card_ = nullptr;
    engine::Image* dino_ = nullptr;
    engine::Image* ring_ = nullptr;
    engine::Text* headline_ = nullptr;
    engine::Text* body_ = nullptr;
    engine::Text* countdown_ = nullptr;
    engine::Text* closeTimerText_ = nullptr;
    engine::Text* ctaLabel_ = nullptr;

    platform::AdFormat format_ = platform::AdFormat::Interstitial;
    Callbacks callbacks_;
    std::function<void(platform::AdFormat format)> boxClicked_;
    bool open_ = false;
    bool granted_ = false;
    float elapsed_ = 0.f;  // seconds the card has been up
};

}  // namespace services
