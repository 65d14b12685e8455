/*
 * Runs the prompt as a chain of button callbacks and two coroutines that share _rateCount. A star
 * tap goes through ChooseStar to LightStars, which then enables Rate or, for a forced fifth star,
 * rates by itself. RateForUs starts RateRoutine, which ends either in Hide or in the second step.
 * Start must have bound the buttons before any of this can happen.
 */
#include "services/PanelRating.h"

#include "core/GameManager.h"
#include "core/PopupState.h"
#include "engine/GameObject.h"
#include "engine/Operations.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/files/Preferences.h"
#include "platform/files/SaveStore.h"
#include "platform/services/StoreReview.h"
#include "services/InAppReview.h"
#include "ui/Feedback.h"

namespace services {

namespace {
constexpr std::int32_t kFifthStar = 4;
constexpr std::int32_t kAnswered = 1;

// Panel parts may be left unset; this and Bind skip a null pointer.
void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void Bind(engine::Button* button, std::function<void()> action) {
    if (button) button->onClick.push_back(std::move(action));
}
}  // namespace

// A missing preference store, or a key never written, counts as not yet answered. The result says
// whether the prompt is due, even when it is not shown.
bool PanelRating::ShowIfSatisfiedCondition(bool isShowImmediate) {
    const platform::Preferences* prefs = platform::Preferences::Instance();
    const bool due = !prefs || prefs->GetInt(kShowRateKey, 0) == 0;
    if (due && isShowImmediate) Show();
    return due;
}

void PanelRating::Show() {
    gameObject().SetActive(true);
    if (auto* save = platform::SaveStore::Instance()) save->SetBool(kShowedRatingKey, true);
    Reset();
}

// Rate stays disabled until LightStars has run, so no rating can be sent before a star is chosen.
void PanelRating::Reset() {
    for (std::size_t i = 0; i < _btnArray.size(); ++i) SetStar(i, _silverStar);
    if (_btnRate) _btnRate->interactable = false;
    SetShown(_step1, true);
    SetShown(_step2, false);
}

void PanelRating::SetStar(std::size_t index, const std::string& picture) const {
    if (!_btnArray[index]) return;
    if (auto* image = _btnArray[index]->gameObject().GetComponent<engine::Image>())
        image->picture = picture;
}

void PanelRating::Start() {
    gameManager = core::GameManager::Instance;
    popupManager = core::PopupState::Instance;
    // The index is captured by value, so each star's callback keeps its own number.
    for (std::size_t i = 0; i < _btnArray.size(); ++i)
        Bind(_btnArray[i], [this, i] { ChooseStar(static_cast<std::int32_t>(i)); });
    Bind(_btnRate, [this] {
        RateForUs(_rateCount);
        Answer();
    });
    // Later skips Answer, so the stored key stays as it was and the prompt can come up again.
    Bind(_btnLater, [this] { Hide(); });
    Bind(_btnNever, [this] {
        Answer();
        Hide();
    });
    Bind(_btnNoThanks, [this] {
        Answer();
        Hide();
    });
    Bind(_btnGiveFeedback, [this] {
        Answer();
        if (!feedbackUrl.empty()) platform::OpenUrl(feedbackUrl);
        Hide();
    });
    Reset();
}

void PanelRating::RegisterOperations() {
    engine::Operations& ops = gameObject().world().operations();
    ops.Register("PanelRating.Show", this, [this] { Show(); });
    ops.Register("PanelRating.ShowIfSatisfiedCondition", this,
                 [this] { (void)ShowIfSatisfiedCondition(true); });
}

bool PanelRating::isStep2() const {
    return _step2 && _step2->activeSelf();
}

void PanelRating::Answer() {
    if (auto* prefs = platform::Preferences::Instance()) {
        prefs->SetInt(kShowRateKey, kAnswered);
        prefs->Save();
    }
}

void PanelRating::ChooseStar(std::int32_t index) {
    _rateCount = index;
    // A second tap during the animation ends the first run, so two runs never paint the stars at
    // once.
    StopCoroutine("LightStars");
    StartCoroutine(LightStars(), "LightStars");
}

// All stars turn silver first, then gold up to the chosen one. The third star has index 2, so
// three stars light 0.1 s apart and Rate is enabled 0.1 s after the last.
engine::Routine PanelRating::LightStars() {
    for (std::size_t i = 0; i < _btnArray.size(); ++i) SetStar(i, _silverStar);
    for (std::int32_t i = 0; i <= _rateCount && static_cast<std::size_t>(i) < _btnArray.size();
         ++i) {
        SetStar(static_cast<std::size_t>(i), _goldStar);
        co_await engine::WaitSeconds{kStarStepSeconds};
    }
    if (_btnRate) _btnRate->interactable = true;
    if (_isForceRateWhenSelect5Star && _rateCount == kFifthStar) {
        RateForUs(kFifthStar);
        Answer();
    }
}

void PanelRating::RateForUs(std::int32_t rateCount) {
    _rateCount = rateCount;
    StartCoroutine(RateRoutine(), "RateRoutine");
}

engine::Routine PanelRating::RateRoutine() {
    // Indexes start at 0, so of the five stars only index 4 passes (4 > 3). The panel closes after
    // the wait whether or not the review flow exists or has finished.
    if (_rateCount > kFifthStar - 1) {
        if (InAppReview::Instance) InAppReview::Instance->StartRequestReview();
        co_await engine::WaitSeconds{static_cast<float>(_rateCount) * kStarStepSeconds +
                                     kReviewHideSeconds};
        Hide();
        co_return;
    }
    SetShown(_step1, false);
    SetShown(_step2, true);
}

void PanelRating::Hide() {
    // A replay reloads the active scene and returns early, so BackToMenu is not called;
    // isBackToMenu is set on both ways out.
    if (popupManager && popupManager->isReplay) {
        gameObject().SetActive(false);
        if (gameManager) gameManager->isBackToMenu = true;
        engine::SceneManager& scenes = world().scenes();
        scenes.LoadScene(scenes.activeScene());
        ui::feedback::ButtonPress();
        return;
    }
    if (gameManager) {
        gameManager->isBackToMenu = true;
        gameManager->BackToMenu(true);
    }
    gameObject().SetActive(false);
}

}  // namespace services
