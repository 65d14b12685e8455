/*
 * Drives one run. Awake publishes the controller, clears the shared record and registers the named
 * operations; Start sets the opening state; the frame hooks then keep the bomb button and the
 * camera in step with stock and level. A boost call counts its use, raises its flag and shows its
 * object, and a delayed call or routine later takes both back. The boost timers run under names,
 * so that a repeated boost can stop the pending end before it schedules a new one.
 */
#include "core/GameManager.h"

#include <cmath>
#include <cstddef>

#include "core/PopupState.h"
#include "core/ServiceRequests.h"
#include "engine/Assert.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Operations.h"
#include "engine/SceneManager.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "platform/audio/AudioManager.h"
#include "platform/device/Haptics.h"

namespace core {

namespace {

constexpr int kMenuScene = 1;

// World units: far below a pixel at any zoom.
constexpr float kCameraArrivedUnits = 1e-4f;

// Accepts null, so callers can pass the optional scene objects without testing them first.
void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void PlaySound(platform::Sound cue) {
    if (auto* audio = platform::AudioManager::Instance()) audio->PlaySound(cue);
}

void LightHaptic() {
    if (auto* haptics = platform::Haptics::Instance())
        haptics->Play(platform::HapticPreset::LightImpact);
}

// Inverts the present state instead of setting it, so it turns a button on only if the button was
// switched off before. The timed boosts switch theirs off at the start and call this at the end.
void FlipClickable(engine::Button* button) {
    if (button) button->interactable = !button->interactable;
}

}  // namespace

void GameManager::Awake() {
    if (Instance && Instance != this) {
        engine::log::Warning(
            "GameManager: a second run controller was created; the first one stays live");
    } else {
        Instance = this;
    }
    engine::ExpectSetting(playerStats, "the run controller needs the shared player record");
    engine::Expect(usesPerInterstitial > 0 && doubleExpSeconds > 0.f && giantSeconds > 0.f &&
                       !cameraSizeByLevel.empty(),
                   "the run controller needs its boost lengths and camera sizes");
    if (playerStats) {
        playerStats->playerLevel = 0;
        playerStats->playerExp = 0;
        playerStats->playerExpTotal = 0;
        playerStats->health = kFullHealth;
    }
    bombClickCount = 0;
    doubleExpClickCount = 0;
    stackExpClickCount = 0;
    BoostDoubleEXPTime = doubleExpSeconds;
    StackExpTime = giantSeconds;
    world().operations().Register("GameManager.BombBuffActive", this, [this] { BombBuffActive(); });
    // Leaving through this name counts as the home button, so it also asks for the interstitial.
    world().operations().Register("GameManager.BackToMenu", this, [this] { BackToMenu(false); });
    // The boost offers call these after their rewarded ad; named so QA can grant them too.
    world().operations().Register("GameManager.DoubleBuffActive", this, [this] { DoubleBuffActive(); });
    world().operations().Register("GameManager.StackExpActive", this, [this] { StackExpActive(); });
}

void GameManager::Start() {
    isBackToMenu = false;
    // The runtime already steps at 60 frames per second; nothing to ask for.
    popupManager = gameObject().GetComponent<PopupState>();
    // The bomb area and both timer bars start hidden, whatever the scene had them set to.
    SetShown(bomBoostCollide, false);
    SetShown(DoubleExpTimeObj, false);
    SetShown(stackExpTimeObj, false);
    stackExpCount = 0;
    if (playerStats) playerStats->currentPlayerLevel = 0;
    if (auto* audio = platform::AudioManager::Instance()) {
        audio->PlayMusic(platform::Music::BGM);
        audio->SetMusicVolume(platform::kRunMusicVolume);
    }
    Mode = ModeValue(RunMode::Opening);
}

void GameManager::Update() {
    SetShown(bomButton, bomCount != 0);
}

void GameManager::LateUpdate() {
    if (playerStats) CameraSwitch(playerStats->playerLevel);
}

void GameManager::OnDestroy() {
    // Only the live controller clears the pointer; destroying a second one must leave the first
    // reachable.
    if (Instance == this) Instance = nullptr;
}

std::optional<float> GameManager::CameraSizeFor(std::int32_t level) const {
    // The negative test comes first because the cast would turn -1 into a huge index. With five
    // sizes, levels 0 to 4 have an entry and level 5 gives none.
    if (level < 0 || static_cast<std::size_t>(level) >= cameraSizeByLevel.size())
        return std::nullopt;
    return cameraSizeByLevel[static_cast<std::size_t>(level)];
}

void GameManager::CameraSwitch(std::int32_t /*Level*/) {
    // Every caller passes the player's level, so the shared record decides.
    const std::int32_t level = playerStats ? playerStats->playerLevel : 0;
    const std::optional<float> wanted = CameraSizeFor(level);
    // Returns before the running zoom is killed, so a level past the table lets the last glide
    // finish.
    if (!cameraMain || !wanted) return;
    const float target = *wanted;
    engine::Camera* camera = cameraMain;
    // One zoom at a time: the newest starts from where the last one got to.
    cameraTween_.Kill();
    // Arrived: a new glide would not move it visibly (the frame's tweens shrink the gap
    // ever more slowly), so it rests exactly on the target and no tween is made.
    if (std::abs(camera->orthographicSize - target) <= kCameraArrivedUnits) {
        camera->orthographicSize = target;
        return;
    }
    // The getter and setter work on the camera's own size, so a replaced zoom carries on without a
    // jump. The duration is in real seconds, hence the update setting that keeps it apart from the
    // game's time scale.
    cameraTween_ =
        world()
            .tweens()
            .To([camera] { return camera->orthographicSize; },
                [camera](float size) { camera->orthographicSize = size; }, target, timeDefaultValue)
            .SetUpdate(true)
            .SetTarget(&camera->gameObject());
}

void GameManager::BombBuffActive() {
    // An empty stock ends the call before anything is counted, shown or locked.
    if (bomCount == 0) return;
    // Must come before UsingBomb, which tests this count. The stock is lowered last, so it still
    // includes this bomb while the effects start.
    bombClickCount += 1;
    UsingBomb();
    StartCoroutine(DelayUsingBombAgain(), "DelayUsingBombAgain");
    bomCount -= 1;
}

void GameManager::UsingBomb() {
    // With usesPerInterstitial at 3, the first two bombs pass, and the third resets the count and
    // makes the request. The count itself is raised by BombBuffActive, so calling this method
    // directly neither counts a use nor spends a bomb.
    if (bombClickCount >= usesPerInterstitial) {
        bombClickCount = 0;
        RequestInterstitial("Using_Bomb", true);
    }
    isUsingBomb = true;
    if (popupManager) popupManager->PopupResetTime();
    PlaySound(platform::Sound::Bomb_sfx);
    LightHaptic();
    SetShown(bomBoostCollide, true);
    // Ends the bomb after its own delay, which is separate from the button lock in
    // DelayUsingBombAgain.
    Invoke(
        "BombBuffDeactive", [this] { BombBuffDeactive(); }, waitBomDeactive);
}

void GameManager::BombBuffDeactive() {
    isUsingBomb = false;
    SetShown(bomBoostCollide, false);
}

engine::Routine GameManager::DelayUsingBombAgain() {
    if (bombButton) bombButton->interactable = false;
    co_await engine::WaitSeconds{bombLockSeconds};
    if (bombButton) bombButton->interactable = true;
}

void GameManager::DoubleBuffActive() {
    doubleExpClickCount += 1;
    if (doubleExpClickCount >= usesPerInterstitial) {
        doubleExpClickCount = 0;
        RequestInterstitial("Using_Double", true);
    }
    if (isDoubleExp) {
        // The old timer must go first, or it would end the renewed boost early. Time is restarted,
        // not added: with 30 seconds per boost, a second use at second 20 ends at 50, not 60. The
        // name must match the one given to StartCoroutine.
        StopCoroutine("DoubleBuffDeactive");
        BoostDoubleEXPTime = doubleExpSeconds;
        RestartTimerBar(DoubleExpTimeObj);
    } else {
        isDoubleExp = true;
        SetShown(DoubleExpTimeObj, true);
    }
    // Switched off on first use and on renewal alike, so the flip in DoubleBuffDeactive finds it
    // off and turns it on.
    if (doubleEXPButton) doubleEXPButton->interactable = false;
    StartCoroutine(DoubleBuffDeactive(), "DoubleBuffDeactive");
}

engine::Routine GameManager::DoubleBuffDeactive() {
    co_await engine::WaitSeconds{doubleExpSeconds};
    isDoubleExp = false;
    FlipClickable(doubleEXPButton);
    SetShown(DoubleExpTimeObj, false);
}

void GameManager::StackExpActive() {
    stackExpClickCount += 1;
    if (stackExpClickCount >= usesPerInterstitial) {
        stackExpClickCount = 0;
        RequestInterstitial("Using_Plus10", true);
    }
    if (isStackExp) {
        // Stopping the pending end also skips its flip and its count, so the button stays off and
        // the renewed phase still ends exactly once.
        StopCoroutine("StackExpDeactive");
        StackExpTime = giantSeconds;
        RestartTimerBar(stackExpTimeObj);
    } else {
        isStackExp = true;
        // Goes up once here and once when the phase ends, but not on a renewal: from 0 it reads 1
        // during the first phase, 2 after it and 3 during the second.
        stackExpCount += 1;
        SetShown(stackExpTimeObj, true);
        if (StackExpButton) StackExpButton->interactable = false;
    }
    StartCoroutine(StackExpDeactive(), "StackExpDeactive");
}

engine::Routine GameManager::StackExpDeactive() {
    // The phase ends a little after its bar, so the bar is seen empty.
    co_await engine::WaitSeconds{giantSeconds + giantOverrunSeconds};
    isStackExp = false;
    SetShown(stackExpTimeObj, false);
    FlipClickable(StackExpButton);
    stackExpCount += 1;
}

void GameManager::RestartTimerBar(engine::GameObject* bar) const {
    // Hiding and showing again refills the bar.
    SetShown(bar, false);
    SetShown(bar, true);
}

void GameManager::BackToMenu(bool isFromRating) {
    isBackToMenu = true;
    if (auto* audio = platform::AudioManager::Instance()) {
        audio->PlaySound(platform::Sound::Button_sound);
        audio->StopSound(platform::Sound::Warning_Sfx);
    }
    LightHaptic();
    // Coming from the rating skips only this request; the rest of the exit is the same.
    if (!isFromRating) RequestInterstitial("Home_Button", false);
    // Restores normal speed, so a slowed or paused run does not pass its time scale on to the
    // menu.
    world().SetTimeScale(1.f);
    world().scenes().LoadScene(kMenuScene);
    StartCoroutine(ClearPrefabs(), "ClearPrefabs");
}

engine::Routine GameManager::ClearPrefabs() {
    // The flag stays up for the rest of this frame so every pooled object sees it.
    co_await engine::EndOfFrame{};
    isBackToMenu = false;
    world().scenes().LoadScene(kMenuScene);
}

}  // namespace core
