// The main components stop a debug build at once when the scene left out a setting they
// cannot work without (a release build logs it and goes on).
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "app/data/ShippedData.h"
#include "app/scene/RunTuning.h"
#include "core/GameManager.h"
#include "core/PopupState.h"
#include "core/Records.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "player/PlayerSpawn.h"
#include "ui/PopupManager.h"
#include "world/BoostTimeBar.h"
#include "world/EnemySpawner.h"

namespace app {
namespace {

#ifndef NDEBUG
// One case of the suite: how to build an object that lacks a setting, and what the process must
// say as it dies. The builder gets an inactive object, so the component's check waits until the
// test activates it.
struct Missing {
    // Also the suffix of the test's name, so it must be unique in the list and hold only letters,
    // digits or underscores.
    const char* name;
    /// Adds the component to the inactive object with every required setting but one.
    std::function<void(engine::GameObject&, core::PlayerStatsSO&)> build;
    // A regular expression searched for in the dying process's error output, so part of the
    // message is enough.
    const char* message;
};

// GoogleTest finds this through argument-dependent lookup and prints the case's name in place of
// the struct's raw bytes.
void PrintTo(const Missing& m, std::ostream* os) {
    *os << m.name;
}

class RequiredSettings : public ::testing::TestWithParam<Missing> {};

TEST_P(RequiredSettings, ActivatingWithoutOneIsAFaultOfTheGame) {
    // The statement runs in a child process, so its death does not end the test program. World,
    // record and object are made inside it, which gives each case a fresh set.
    EXPECT_DEATH(
        {
            engine::World world;
            core::PlayerStatsSO stats;
            engine::GameObject& o = world.CreateObject("Component", nullptr, false);
            GetParam().build(o, stats);
            o.SetActive(true);
        },
        GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Components, RequiredSettings,
    ::testing::Values(Missing{"RunControllerRecord",
                              [](engine::GameObject& o, core::PlayerStatsSO&) {
                                  // Nothing is set here, tuning included, so the record has to be
                                  // checked before the tuning for this message to appear.
                                  o.AddComponent<core::GameManager>();
                              },
                              "run controller needs the shared player record"},
                      Missing{"RunControllerTuning",
                              [](engine::GameObject& o, core::PlayerStatsSO& stats) {
                                  // With the record in place, the check gets as far as the tuning,
                                  // which is left as constructed.
                                  o.AddComponent<core::GameManager>().playerStats = &stats;
                              },
                              "run controller needs its boost lengths and camera sizes"},
                      Missing{"SpawnDirectorTable",
                              [](engine::GameObject& o, core::PlayerStatsSO& stats) {
                                  auto& run = o.AddComponent<core::GameManager>();
                                  // The run controller sits on the same object and is activated
                                  // with it, so it gets its full settings; otherwise its own check
                                  // could stop the process with another message.
                                  app::TuneRunController(run, app::test::ShippedData());
                                  run.playerStats = &stats;
                                  auto& popups = o.AddComponent<core::PopupState>();
                                  auto& director = o.AddComponent<world::EnemySpawner>();
                                  director.popupManager = &popups;
                                  director.gameManager = &run;
                                  director.playerStats = &stats;
                                  // One default entry per level, so the list has its full length
                                  // and the table, left as constructed, is the setting at fault.
                                  director.enemyPrefabs.resize(core::kLevelCount);
                              },
                              "spawn director needs its bands and event waves"},
                      Missing{"PopupControllerPanels",
                              [](engine::GameObject& o, core::PlayerStatsSO& stats) {
                                  auto& run = o.AddComponent<core::GameManager>();
                                  app::TuneRunController(run, app::test::ShippedData());
                                  run.playerStats = &stats;
                                  auto& spawn = o.AddComponent<player::PlayerSpawn>();
                                  spawn.playerStats = &stats;
                                  // The player's spawner wakes with the rest, so its list gets an
                                  // entry per level; PlayerSpawnerTemplates below shows the
                                  // message an empty list brings.
                                  spawn.spawnList.resize(core::kLevelCount);
                                  // All three references are set below and no panel is.
                                  auto& popups = o.AddComponent<ui::PopupManager>();
                                  popups.gameManager = &run;
                                  popups.playerStats = &stats;
                                  popups.playerSpawn = &spawn;
                              },
                              "needs every popup's panel"},
                      Missing{"PlayerSpawnerTemplates",
                              [](engine::GameObject& o, core::PlayerStatsSO& stats) {
                                  // The record is set and spawnList stays empty, so the templates
                                  // are what is missing.
                                  o.AddComponent<player::PlayerSpawn>().playerStats = &stats;
                              },
                              "needs a template for every level"},
                      Missing{"SpawnDirectorRunController",
                              [](engine::GameObject& o, core::PlayerStatsSO& stats) {
                                  // The table is left out here too, as in SpawnDirectorTable, so
                                  // the run controller must be checked before the table for this
                                  // message to appear.
                                  auto& popups = o.AddComponent<core::PopupState>();
                                  auto& director = o.AddComponent<world::EnemySpawner>();
                                  director.popupManager = &popups;
                                  director.playerStats = &stats;
                                  director.enemyPrefabs.resize(core::kLevelCount);
                              },
                              "spawn director needs the run controller"},
                      Missing{"TimerBarImage",
                              [](engine::GameObject& o, core::PlayerStatsSO& stats) {
                                  auto& run = o.AddComponent<core::GameManager>();
                                  app::TuneRunController(run, app::test::ShippedData());
                                  run.playerStats = &stats;
                                  // The bar's run controller is set and fully tuned, which leaves
                                  // the image as the missing setting.
                                  o.AddComponent<world::BoostTimeBar>().gameManager = &run;
                              },
                              "needs its fill image"}),
    [](const ::testing::TestParamInfo<Missing>& p) { return std::string(p.param.name); });
#endif

}  // namespace
}  // namespace app
