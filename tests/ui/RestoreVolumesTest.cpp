// Leaving the run puts back the volumes it lowered.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "platform/audio/AudioManager.h"
#include "platform/files/Preferences.h"
#include "app/content/sound/SharedCues.h"
#include "platform/files/TestFolder.h"
#include "ui/RestoreVolumes.h"

namespace ui {
namespace {

TEST(RestoreVolumes, TheSceneGoingPutsBothVolumesBackToFull) {
    platform::testing::TestFolder folder;
    platform::Preferences prefs{folder.path()};
    platform::AudioManager audio{prefs,
                                 {.openDevice = false, .library = nullptr, .sharedLibrary = app::sound::testing::SharedCues()}};
    engine::World world;
    world.scenes().Register(1, [](engine::World&) {});
    world.CreateObject("RunVolumes").AddComponent<RestoreVolumes>();
    audio.SetSoundVolume(0);  // the pause silenced the siren
    audio.SetMusicVolume(40);
    world.Frame(1.f / 60);
    EXPECT_EQ(audio.SoundVolume(), 0) << "nothing changes while the scene lasts";

    world.scenes().LoadScene(1);
    world.Frame(1.f / 60);
    EXPECT_EQ(audio.SoundVolume(), platform::AudioManager::kMaxVolume);
    EXPECT_EQ(audio.MusicVolume(), platform::AudioManager::kMaxVolume);
}

}  // namespace
}  // namespace ui
