/*
 * Keeps a table of scene builders and one pending slot. LoadScene only records an index,
 * TakePending hands it over and empties the slot, and Build runs the builder.
 */
#include "engine/SceneManager.h"

#include <string>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

void SceneManager::Register(int buildIndex, Builder builder) {
    builders_[buildIndex] = std::move(builder);
}

bool SceneManager::LoadScene(int buildIndex) {
    if (!builders_.contains(buildIndex)) {
        log::Error("Scenes: no scene with build index " + std::to_string(buildIndex));
        return false;
    }
    // A second request before TakePending replaces the first, so only the last index is handed
    // over.
    pending_ = buildIndex;
    return true;
}

int SceneManager::TakePending() {
    const int index = pending_;
    pending_ = -1;
    return index;
}

void SceneManager::Build(int buildIndex) {
    active_ = buildIndex;
    log::Info("Scenes: loading scene " + std::to_string(buildIndex));
    builders_.at(buildIndex)(*world_);
    sceneLoaded.Raise();
}

}  // namespace engine
