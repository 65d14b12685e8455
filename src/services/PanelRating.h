#pragma once
// The end-of-run star rating prompt, a panel of the game scene in two steps: five stars
// with Rate, Later and Never; then, with fewer than five stars, No thanks and Give
// feedback. Five stars hand over to the store's review flow (InAppReview). Any answer
// but Later retires the prompt for good ("IS_SHOW_RATE" = 1 in the preference store);
// showing it once opens the way for interstitials ("IS_SHOWED_RATING" in the save store).
// Leaving it always leaves the run: a replay reloads the game scene, otherwise the run
// controller goes back to the menu.
//
// The component sits on the panel's own object, which the scene builds hidden.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/RatingPrompt.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
namespace core {
class GameManager;
class PopupState;
}  // namespace core

namespace services {

class PanelRating final : public engine::Component, public core::RatingPrompt {
  public:
    static constexpr std::string_view kShowRateKey = "IS_SHOW_RATE";          // preference store
    static constexpr std::string_view kShowedRatingKey = "IS_SHOWED_RATING";  // save store
    static constexpr int kStarCount = 5;
    static constexpr float kStarStepSeconds = 0.1f;    // game clock between two stars lighting
    static constexpr float kReviewHideSeconds = 0.5f;  // plus 0.1 s per star index

    // Settings. Common:
    bool _isForceRateWhenSelect5Star = true;
    engine::GameObject* _step1 = nullptr;
    engine::GameObject* _step2 = nullptr;
    // Step 1:
    std::vector<engine::Button*> _btnArray;  // the stars, first star first
    std::string _goldStar;                   // picture of a chosen star
    std::string _silverStar;                 // picture of a star not chosen
    engine::Button* _btnRate = nullptr;
    engine::Button* _btnLater = nullptr;
    engine::Button* _btnNever = nullptr;
    // Step 2:
    engine::Button* _btnNoThanks = nullptr;
    engine::Button* _btnGiveFeedback = nullptr;

    engine::Ref<core::GameManager> gameManager;  // GameManager::Instance when the panel starts
    /// The popup controller (core::PopupState::Instance) when the panel starts; its
    /// isReplay decides the way out.
    engine::Ref<core::PopupState> popupManager;
    std::int32_t _rateCount = 0;  // the chosen star: 0 first .. 4 fifth

    /// Where Give feedback sends the player (opened with the system's handler); empty:
    /// nowhere.
    std::string feedbackUrl;

    /// True when the prompt is due ("IS_SHOW_RATE" is 0); then shows it when
    /// isShowImmediate. False, showing nothing, once it has been answered.
    [[nodiscard]] bool ShowIfSatisfiedCondition(bool isShowImmediate) override;
    void Show();
    /// Leaves the prompt and the run: replay or back to the menu.
    void Hide();
    /// Rates with star index rateCount (0..4): the fifth asks for a store review and
    /// hides 0.9 s later; fewer go to step 2.
    void RateForUs(std::int32_t rateCount);

    /// Takes the run controller and popup controller and binds the buttons.
    void Start() override;

    /// "PanelRating.Show" and "PanelRating.ShowIfSatisfiedCondition" (with true), for QA;
    /// call once after building (they go with the component).
    void RegisterOperations();

    [[nodiscard]] bool isStep2() const;

  private:
    void Reset();
    void ChooseStar(std::int32_t index);
    void Answer();  // retires the prompt for good
    void SetStar(std::size_t index, const std::string& picture) const;
    engine::Routine LightStars();
    engine::Routine RateRoutine();
};

}  // namespace services
