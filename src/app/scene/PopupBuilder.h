#pragma once
// The thirteen popup panels of the game scene, in the popup controller's index order.
#include <array>
#include <string>

#include "app/content/art/UiSkinArt.h"
#include "engine/Math.h"

#include "ui/PopupIndex.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class World;
}  // namespace engine
namespace core {
class GameManager;
struct PlayerStatsSO;
}  // namespace core
namespace ui {
class PopupManager;
class ResumePopup;
}  // namespace ui

namespace app {

/// What the scene wires into the popup controller and the level icons.
struct PopupRefs {
    /// Panel i is "Popup<i>_<ShortTitle>"; every panel is built inactive.
    std::array<engine::GameObject*, ui::kPopupCount> popupList{};
    /// The breakthrough popup's dinosaurs: the current one and the one a breakthrough
    /// reaches (kept up to date by the ui::BreakthroughPreview on the popup). The run
    /// flow's builder replaces the second with a level display and clears it.
    engine::Image* breakthroughFrom = nullptr;
    engine::Image* breakthroughTo = nullptr;
    engine::Text* breakthroughLevel = nullptr;  // carries core::TextLevel2
    engine::Text* countdownText = nullptr;      // the resume countdown's "3", "2", "1", "GO"
    ui::ResumePopup* resumePopup = nullptr;
    // Filled in by the popups that own them; null until those popups have their content.
    engine::Button* SpinButton = nullptr;
    engine::Button* CloseButton = nullptr;
    engine::Button* NextButton = nullptr;
    engine::Button* ReplayButton = nullptr;
    engine::Button* NoThanksButton = nullptr;
    engine::GameObject* NoThanksButtonGO = nullptr;
    /// The end screen's empty content box; the rank board is built into it.
    engine::GameObject* rankBoardArea = nullptr;
};

/// Builds the panels under `canvas` (a full-screen UI root). Each panel is a full-screen
/// dim that blocks the pointer, with a titled card on it. The level labels read `stats`
/// and the run's mode from `gameManager`, which must outlive the panels. Buttons call the
/// popup controller's operations ("PopupManager.Resume", ...) by name.
[[nodiscard]] PopupRefs BuildPopups(engine::World& world, engine::GameObject& canvas,
                                    core::PlayerStatsSO& stats, core::GameManager& gameManager);

// The popups' shared look, for the builders of other panels' content.
/// A cream card of `size` centred `dy` below the screen's centre under `root`, with a
/// title ribbon across its top edge; children place their centres from its top centre.
engine::GameObject& PopupCard(engine::World& world, engine::GameObject& root,
                              const std::string& title, engine::Vec2 size, float dy = 0.f);
/// A pill button that runs `operation` (may be empty); an icon, when given, sits left of
/// its label.
engine::Button& PopupPillButton(engine::World& world, engine::GameObject& parent,
                                const std::string& name, const std::string& operation,
                                const std::string& text, UiSkin skin,
                                engine::Vec2 offset, engine::Vec2 size,
                                const std::string& icon = {});
/// The plain grey text button of a decline.
engine::Button& PopupTextButton(engine::World& world, engine::GameObject& parent,
                                const std::string& name, const std::string& operation,
                                const std::string& text, engine::Vec2 offset);

/// Hands the panels and buttons to the controller (before it is activated).
void ConnectPopups(const PopupRefs& refs, ui::PopupManager& manager);

}  // namespace app
