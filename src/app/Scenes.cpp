/*
 * Hands the art registry its drawings, then ties the three scene indices to the functions that
 * build them. The builders run later, when a scene is made, and by then can look up art by name.
 */
#include "app/Scenes.h"

#include "app/GameData.h"
#include "app/art/AdArt.h"
#include "app/art/ArenaArt.h"
#include "app/art/BackgroundArt.h"
#include "app/art/DinoArt.h"
#include "app/art/EffectArt.h"
#include "app/art/FlagArt.h"
#include "app/art/IconArt.h"
#include "app/art/ItemArt.h"
#include "app/art/MenuArt.h"
#include "app/art/PlayerRingArt.h"
#include "app/art/StartupArt.h"
#include "app/art/ThreatArt.h"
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
    // Each of the three lambdas keeps a reference to data, not a copy, so the caller's GameData
    // must outlive the scene registrations in the world.
    world.scenes().Register(kLoadingScene, [&data](World& w) { BuildLoadingScene(w, data); });
    world.scenes().Register(kMenuScene, [&data](World& w) { BuildMenuScene(w, data); });
    world.scenes().Register(kGameScene, [&data](World& w) { BuildGameScene(w, data); });
}

}  // namespace app
