/*
 * Builds the whole game scene in one pass and wires its parts together by plain pointers. The HUD
 * comes first because the run controller, the player templates and the item scene take references
 * from it; the popups follow once the controller exists, and the world's warning sign comes before
 * the HUD guard that needs it. The objects that run the game are created inactive, filled in over
 * the length of the build, and switched on in the last lines, when their links are set. A new step
 * has to go after whatever it borrows from and before that switch-on.
 */
#include "app/scene/GameScene.h"

#include <string_view>

#include "app/data/GameAssets.h"
#include "app/data/GameData.h"
#include "app/scene/ArenaBuilder.h"
#include "app/scene/EffectPrefabs.h"
#include "app/scene/EnemyPrefabs.h"
#include "app/scene/GameLayers.h"
#include "app/scene/HudBuilder.h"
#include "app/scene/HudClearance.h"
#include "app/scene/ItemSceneBuilder.h"
#include "app/scene/Navigation.h"
#include "app/scene/PlayerHudBuilder.h"
#include "app/scene/PlayerPrefabs.h"
#include "app/scene/PopupBuilder.h"
#include "app/scene/RunFlowPopupBuilder.h"
#include "app/scene/RunTuning.h"
#include "app/scene/WorldBuilder.h"
#include "app/scene/RankBoardBuilder.h"
#include "app/scene/RatingBuilder.h"
#include "app/scene/SettingsBuilder.h"
#include "core/GameManager.h"
#include "core/UpdateExp.h"
#include "core/StageController.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/ObjectPool.h"
#include "engine/Prefab.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/device/DeviceLanguage.h"
#include "player/PlayerSpawn.h"
#include "player/SteeringResetsIdle.h"
#include "services/PanelRating.h"
#include "ui/PopupManager.h"
#include "ui/Rank.h"
#include "world/EnemySpawner.h"
#include "world/ItemController.h"

namespace app {

namespace {
// The popups' canvas has the higher order, so it lies over the HUD.
constexpr int kHudSortOrder = 0;
constexpr int kPopupSortOrder = 10;
// A timer under the player still has to be read: it fades less than the rest.
constexpr float kTimerCoveringAlpha = 0.55f;

// Searches depth first and returns the first match: a child's whole subtree is searched before its
// next sibling. The root's own name is not tested, and null means no object below it has the name.
engine::GameObject* FindBelow(engine::GameObject& root, std::string_view name) {
    for (engine::GameObject* child : root.transform().children()) {
        if (child->name() == name) return child;
        if (engine::GameObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

/// The HUD pieces that fade while the player or its hearts are under them.
void GuardHud(engine::World& w, engine::GameObject& hudCanvas, engine::GameObject& warningSign) {
    auto& clearance = w.CreateObject("HudClearance").AddComponent<HudClearance>();
    // These names must match the ones the HUD builders give their objects. A name that is not
    // found is skipped without a message, so a piece renamed there would simply stop fading.
    for (const char* name : {"LevelBadge", "ExpBar", "DoubleExpFX", "ScorePlate", "SettingsButton",
                             "Now", "Next", "Arrow", "Combo", "DoubleExpButton", "StackExpButton",
                             "BombBuffActive"})
        if (engine::GameObject* piece = FindBelow(hudCanvas, name)) clearance.Guard(*piece);
    // The timer bars are hidden at this point but are found all the same, since FindBelow does not
    // look at the active state.
    for (const char* name : {"DoubleExpTimeObj", "StackExpTimeObj"})
        if (engine::GameObject* piece = FindBelow(hudCanvas, name))
            clearance.Guard(*piece, kTimerCoveringAlpha);
    for (const char* name : {"Sign", "Label"})
        if (engine::GameObject* piece = FindBelow(warningSign, name)) clearance.Guard(*piece);
}

// Makes a full-size root for one layer of the interface; a canvas with a higher `sortOrder` is
// drawn over one with a lower.
engine::GameObject& MakeCanvas(engine::World& w, const char* name, int sortOrder) {
    engine::GameObject& canvas = w.CreateObject(name);
    canvas.AddComponent<engine::RectTransform>().StretchToParent();
    canvas.AddComponent<engine::Canvas>().sortOrder = sortOrder;
    return canvas;
}
}  // namespace

void BuildGameScene(engine::World& w, const GameData& data) {
    core::PlayerStatsSO& stats = SharedPlayerStats();
    RegisterEffectPrefabs(w.resources());
    SetArenaCollisionLayers(w.physics());

    engine::GameObject& cam = w.CreateObject("Main Camera");
    // The run controller zooms from here to each level's view.
    cam.AddComponent<engine::Camera>().orthographicSize = data.arena.cameraSize;
    BuildArena(w, data.arena.WidestCameraSize());

    // Created inactive so that the stage table is in place before the component wakes. It is
    // switched on at once, as it needs nothing built later.
    engine::GameObject& stageObj = w.CreateObject("StageController", nullptr, false);
    auto& stage = stageObj.AddComponent<core::StageController>();
    stage.stageLevels = data.stages;
    stageObj.SetActive(true);

    engine::GameObject& hudCanvas = MakeCanvas(w, "HUD", kHudSortOrder);
    const HudRefs hud = BuildHud(w, hudCanvas, stats, stage);
    const PlayerHudRefs playerHud = BuildPlayerHud(w, hudCanvas, data.joystick, stats);
    TuneCombo(*playerHud.combo, data);

    // Stays inactive until the end of the build: the run controller and the popup manager share
    // this object, and many of their links are to things made further down.
    engine::GameObject& controller = w.CreateObject("GameController", nullptr, false);
    auto& game = controller.AddComponent<core::GameManager>();
    game.playerStats = &stats;
    game.cameraMain = cam.GetComponent<engine::Camera>();
    TuneRunController(game, data);
    ConnectHud(game, hud);
    // The bomb area; the item scene gives it its trigger and removal rules.
    game.bomBoostCollide = &w.CreateObject("BomBoostCollide", nullptr, false);
    auto& popups = controller.AddComponent<ui::PopupManager>();
    TunePopups(popups, data);
    TuneRunOpening(popups, data);

    engine::GameObject& spawnObj = w.CreateObject("PlayerSpawn", nullptr, false);
    auto& spawn = spawnObj.AddComponent<player::PlayerSpawn>();
    spawn.playerStats = &stats;
    // The templates take the joystick and the stats, so the player HUD must have been built by
    // now.
    spawn.spawnList = MakePlayerPrefabs(w.resources(), data, stats, playerHud.joystick);
    // Pooled objects outlive a scene; waiting ones from an earlier run still point at that
    // run's joystick and HUD, so they go before this run takes any.
    for (const engine::Prefab* p : spawn.spawnList) w.pool().DestroyWaiting(*p);
    // The returned list serves just to clear the pool here; the templates themselves stay
    // registered in the world's resources. Registering comes first because the pool is cleared by
    // template address.
    for (const engine::Prefab* p : MakeEnemyPrefabs(w.resources(), data))
        w.pool().DestroyWaiting(*p);

    engine::GameObject& spawnerObj = w.CreateObject("EnemySpawner", nullptr, false);
    auto& enemySpawner = spawnerObj.AddComponent<world::EnemySpawner>();
    engine::GameObject& itemsObj = w.CreateObject("ItemController", nullptr, false);
    auto& items = itemsObj.AddComponent<world::ItemController>();
    // Needs the bomb area made above as well as the HUD references, so it cannot move ahead of
    // either.
    BuildItemScene(w, data, stats, game, hud, items);

    engine::GameObject& popupCanvas = MakeCanvas(w, "Popups", kPopupSortOrder);
    PopupRefs popupRefs = BuildPopups(w, popupCanvas, stats, game);
    const RunFlowRefs runFlow = BuildRunFlowPopups(w, popupRefs, data.wheel, stats, game);
    ConnectPopups(popupRefs, popups);
    TuneDeadRing(*runFlow.deadTimePopup, data);
    ConnectRunFlow(runFlow, popups);
    // The event chain restarts the director's routines, so it must come before the bands.
    popups.onPlayBegins = [&enemySpawner] { enemySpawner.StartEventCoroutine(); };
    const RankBoardRefs rankBoard =
        BuildRankBoard(w, *popupRefs.rankBoardArea, stats, data.rank.board,
                       static_cast<std::int32_t>(platform::DeviceLanguage::Current()));
    // The board is built inside a popup area, so its next button is linked only after both exist.
    rankBoard.rank->btnNext = popupRefs.NextButton;
    popups.panelRating = &BuildRatingPanel(w, popupCanvas, data.rank.rating.feedbackUrl);
    // The settings hook into two popups and the HUD root, which is why they follow BuildPopups.
    // `popupList` is indexed by the popup enum, so its entries must keep the enum's order.
    popups.settingController =
        BuildGameSettings(w, *popupRefs.popupList[ui::Index(ui::Popup::Extra)], *hud.root,
                          *popupRefs.popupList[ui::Index(ui::Popup::Pause)]);
    // From here on the popup manager gets its links to the other controllers. It is still asleep,
    // so the order among these lines is free.
    popups.gameManager = &game;
    popups.enemySpawner = &enemySpawner;
    popups.itemController = &items;
    popups.updateEXP = hud.updateExp;
    popups.playerSpawn = &spawn;
    popups.iconChange = playerHud.icons;
    popups.stageController = &stage;
    popups.playerStats = &stats;
    popups.doubleFX = hud.doubleFX;
    const WorldRefs worldRefs = BuildWorld(w, data.spawner, data.arena.cameraSizeByLevel, stats);
    ConnectSpawner(enemySpawner, worldRefs, data, game, popups, stats);
    // Has to wait for BuildWorld, which makes the warning sign, and for the complete HUD canvas,
    // because pieces are looked up by name just once.
    GuardHud(w, hudCanvas, *worldRefs.warningSign);
    ConnectRunNavigation(AddFocusNavigator(w), popups);

    auto& idle = w.CreateObject("SteeringResetsIdle").AddComponent<player::SteeringResetsIdle>();
    idle.joystick = playerHud.joystick;
    idle.popups = &popups;

    // The wake-up comes last, with the run controller and popups ahead of the player spawn, the
    // enemy spawner and the items. Anything these read while waking must be set above this line.
    controller.SetActive(true);
    spawnObj.SetActive(true);
    spawnerObj.SetActive(true);
    itemsObj.SetActive(true);
}

}  // namespace app
