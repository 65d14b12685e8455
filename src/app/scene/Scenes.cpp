/*
 * Defines the shared art and then registers one build function for each of the three scene
 * indices. No scene is built at this point: a registered function runs when the scene manager
 * calls for that scene, and passes the world and the game data on to its builder.
 */
#include "app/scene/Scenes.h"

#include "app/data/GameData.h"
#include "app/content/art/AdArt.h"
#include "app/content/art/ArenaArt.h"
#include "app/content/art/BackgroundArt.h"
#include "app/content/art/DinoArt.h"
#include "app/content/art/EffectArt.h"
#include "app/content/art/FlagArt.h"
#include "app/content/art/IconArt.h"
#include "app/content/art/ItemArt.h"
#include "app/content/art/MenuArt.h"
#include "app/content/art/PlayerRingArt.h"
#include "app/content/art/StartupArt.h"
#include "app/content/art/ThreatArt.h"
#include "app/scene/GameScene.h"
#include "app/scene/LoadingScene.h"
#include "app/scene/MenuScene.h"
#include "engine/SceneManager.h"
#include "engine/World.h"

namespace app {

using engine::World;

void RegisterScenes(World& world, const GameData& data) {
    DefineArenaArt();
    DefineDinoArt();  // after the arena's: its dinosaurs replace the placeholder one
    DefineEffectArt();
    DefineIconArt();
    DefineItemArt();
    DefineBackgroundArt();
    DefineStartupArt();
    DefineThreatArt();
    DefinePlayerRingArt();
    DefineAdArt();
    DefineFlagArt();
    DefineMenuArt();
    // The functions keep a reference to `data`, so it must stay alive as long as scenes can be
    // loaded.
    world.scenes().Register(kLoadingScene, [&data](World& w) { BuildLoadingScene(w, data); });
    world.scenes().Register(kMenuScene, [&data](World& w) { BuildMenuScene(w, data); });
    world.scenes().Register(kGameScene, [&data](World& w) { BuildGameScene(w, data); });
}

}  // namespace app
