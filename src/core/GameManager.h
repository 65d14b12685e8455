#pragma once
// The run controller: resets the shared record, keeps the run's flags and mode, runs the
// bomb, double-EXP and stacked-EXP boosts, zooms the camera by level, leaves for the menu.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Records.h"
#include "core/RunMode.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

namespace engine {
class Camera;
class Button;
class GameObject;
}  // namespace engine

namespace core {

class PopupState;

class GameManager final : public engine::Component {
  public:
    static inline engine::Ref<GameManager> Instance;

    // Scene settings, set before the object is activated.
    PlayerStatsSO* playerStats = nullptr;  // required: the record it resets and zooms by
    // Optional: each is left alone when unset.
    engine::Camera* cameraMain = nullptr;  // zoomed by level
    engine::Button* bombButton = nullptr;
    engine::GameObject* DoubleExpTimeObj = nullptr;
    engine::Button* doubleEXPButton = nullptr;
    engine::GameObject* stackExpTimeObj = nullptr;
    engine::Button* StackExpButton = nullptr;
    engine::GameObject* bomButton = nullptr;        // visible only while bombs are in stock
    engine::GameObject* bomBoostCollide = nullptr;  // the bomb area
    // Tuning (required; the data file's "boosts" and "arena").
    float waitBomDeactive = 0.f;      // game seconds the bomb area stays
    float doubleExpSeconds = 0.f;     // one double-EXP boost, game seconds
    float giantSeconds = 0.f;         // the giant phase's timer bar, game seconds
    float giantOverrunSeconds = 0.f;  // the phase outlasts its bar by this, game seconds
    float bombLockSeconds = 0.f;      // the bomb button stays off after a bomb, game seconds
    std::int32_t usesPerInterstitial = 0;  // every Nth use of a boost brings an interstitial
    std::vector<float> cameraSizeByLevel;  // the view's half-height by level, world units
    float timeDefaultValue = 0.f;          // real seconds of a camera zoom step

    std::int32_t bomCount = 0;
    float BoostDoubleEXPTime = 0.f;  // the double-EXP bar's length: doubleExpSeconds
    float StackExpTime = 0.f;        // the giant's bar's length: giantSeconds
    std::int32_t stackExpCount = 0;
    std::int32_t bombClickCount = 0;
    std::int32_t doubleExpClickCount = 0;
    std::int32_t stackExpClickCount = 0;

    bool isPlaying = false;
    bool isDoubleExp = false;
    bool isStackExp = false;
    bool isLevelUp = false;
    bool isUsingBomb = false;
    bool isDeadScene = false;
    bool isGameOver = false;
    bool isBackToMenu = false;
    bool isFinishGame = false;
    std::int32_t Mode = ModeValue(RunMode::Opening);  // a RunMode value (core/RunMode.h)

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void CameraSwitch(std::int32_t Level);
    /// The orthographic size the camera glides to at a level; none past the table (the
    /// camera then stays where it is).
    [[nodiscard]] std::optional<float> CameraSizeFor(std::int32_t level) const;
    void BombBuffActive();
    void UsingBomb();
    void BombBuffDeactive();
    void DoubleBuffActive();
    void StackExpActive();
    void BackToMenu(bool isFromRating);

  private:
    engine::Routine DelayUsingBombAgain();
    engine::Routine DoubleBuffDeactive();
    engine::Routine StackExpDeactive();
    engine::Routine ClearPrefabs();
    void RestartTimerBar(engine::GameObject* bar) const;

    engine::Ref<PopupState> popupManager;
    engine::Tween cameraTween_;  // the zoom in progress; replaced every frame
};

}  // namespace core
