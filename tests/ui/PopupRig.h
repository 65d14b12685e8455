#pragma once
// The popup controller wired as a run's scene wires it, in a test's world: the run
// controller, the player spawner with a stand-in dinosaur per level, and the controller
// itself with every setting it requires. A test adds the panels (empty ones, or the scene's
// own through its builders) and whatever else it needs, then starts the controller.
#include <array>
#include <string>
#include <vector>

#include "app/data/ShippedData.h"
#include "app/scene/RunTuning.h"
#include "core/GameManager.h"
#include "core/Records.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "player/PlayerSpawn.h"
#include "ui/PopupIndex.h"
#include "ui/PopupManager.h"

namespace ui::test {

class PopupRig {
  public:
    enum class RunController {
        Asleep,  // inactive: the controller reads and writes its flags only
        Awake,   // active: its own callbacks run too
    };

    PopupRig(engine::World& world, core::PlayerStatsSO& stats,
             RunController run = RunController::Asleep)
        : world_(world) {
        engine::GameObject& runObject = world.CreateObject("GameManager", nullptr, false);
        gm = &runObject.AddComponent<core::GameManager>();
        gm->playerStats = &stats;
        app::TuneRunController(*gm, app::test::ShippedData());
        if (run == RunController::Awake) runObject.SetActive(true);

        engine::GameObject& spawnObject = world.CreateObject("PlayerSpawn", nullptr, false);
        spawn = &spawnObject.AddComponent<player::PlayerSpawn>();
        spawn->playerStats = &stats;
        for (int level = 0; level < core::kLevelCount; ++level)
            spawn->spawnList.push_back(&world.resources().Register(
                {"Player_" + std::to_string(level), [](engine::GameObject&) {}}));
        spawnObject.SetActive(true);

        host_ = &world.CreateObject("PopupManager", nullptr, false);
        popups = &host_->AddComponent<PopupManager>();
        app::TunePopups(*popups, app::test::ShippedData());
        app::TuneRunOpening(*popups, app::test::ShippedData());
        popups->gameManager = gm;
        popups->playerStats = &stats;
        popups->playerSpawn = spawn;
    }
    PopupRig(const PopupRig&) = delete;
    PopupRig& operator=(const PopupRig&) = delete;

    /// One empty panel per popup ("Popup0".."Popup12"), shown or hidden, set as the
    /// controller's panels.
    std::array<engine::GameObject*, kPopupCount>& MakePanels(bool shown = false) {
        for (std::size_t i = 0; i < kPopupCount; ++i)
            panels[i] = &world_.CreateObject("Popup" + std::to_string(i), nullptr, shown);
        popups->popupList = panels;
        return panels;
    }
    [[nodiscard]] engine::GameObject* Panel(Popup p) const { return panels[Index(p)]; }

    /// Activates the controller (its Awake checks its settings).
    void Start() { host_->SetActive(true); }

    core::GameManager* gm = nullptr;
    player::PlayerSpawn* spawn = nullptr;
    PopupManager* popups = nullptr;
    std::array<engine::GameObject*, kPopupCount> panels{};

  private:
    engine::World& world_;
    engine::GameObject* host_ = nullptr;
};

}  // namespace ui::test
