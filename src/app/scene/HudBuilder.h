#pragma once
// The heads-up display of the game scene: the EXP bar across the top (level label at its
// left, score at its right), the boost buttons with the bomb count at the lower right and
// the two boost timer bars beside their buttons.
namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class World;
}  // namespace engine

namespace core {
class BomBoostText;
class ExpSliderFX;
class GameManager;
class StackExpCheck;
class StageController;
class TextLevel;
class UpdateExp;
class UpdateExpTotal;
struct PlayerStatsSO;
}  // namespace core

namespace app {

/// Everything of the HUD that other components are wired to. All non-null after BuildHud.
struct HudRefs {
    engine::GameObject* root = nullptr;  // "Hud"

    engine::Slider* expSlider = nullptr;     // "ExpBar", value 0..1
    engine::GameObject* ExpPoint = nullptr;  // where EXP light balls fly to
    engine::GameObject* doubleFX = nullptr;  // "DoubleExpFX", the double-EXP glow
    core::UpdateExp* updateExp = nullptr;
    core::ExpSliderFX* expSliderFX = nullptr;
    core::TextLevel* levelText = nullptr;
    core::UpdateExpTotal* scoreText = nullptr;

    engine::GameObject* bomButton = nullptr;  // "BombBuffActive"
    engine::Button* bombButton = nullptr;
    core::BomBoostText* bombCount = nullptr;
    engine::Button* doubleEXPButton = nullptr;  // "DoubleExpButton"
    engine::Button* StackExpButton = nullptr;   // "StackExpButton"
    core::StackExpCheck* stackExpCheck = nullptr;

    engine::GameObject* DoubleExpTimeObj = nullptr;  // hidden at start
    engine::Image* doubleExpTimeFill = nullptr;      // its fillable bar
    engine::GameObject* stackExpTimeObj = nullptr;   // "StackExpTimeObj", hidden at start
    engine::Image* stackExpTimeFill = nullptr;
};

/// Builds the HUD under `canvas` and activates it; its components find the run controller
/// when they start. The stats record and the stage table must outlive the HUD.
HudRefs BuildHud(engine::World& world, engine::GameObject& canvas, core::PlayerStatsSO& stats,
                 core::StageController& stage);

/// Hands the run controller its HUD references (buttons, timer bars).
void ConnectHud(core::GameManager& gameManager, const HudRefs& hud);

}  // namespace app
