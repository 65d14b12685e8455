/*
 * Drives AudioManager with times passed to Tick and checks what it reports as playing, its volumes
 * and mutes, and the names its listener hears. The parameterised tests run once with a device and
 * once without and expect the same playback state from both. Preferences in a test folder stand
 * for what lasts between starts, and a second manager plays the part of the next start.
 */
#include "platform/audio/AudioManager.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "platform/files/Preferences.h"
#include "app/content/sound/SharedCues.h"
#include "platform/files/TestFolder.h"

namespace platform {
namespace {

using testing::TestFolder;

// Runs with and without an audio device (SDL's dummy driver): the behaviour is the same.
class AudioManagerTest : public ::testing::TestWithParam<bool> {
  protected:
    // The final 0 keeps a driver that the environment already names. This runs before the suite's
    // first test, and so before a manager can open a device.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }

    [[nodiscard]] std::unique_ptr<AudioManager> Make(Preferences& p) const {
        return std::make_unique<AudioManager>(
            p, AudioManager::Options{GetParam(), nullptr, app::sound::testing::SharedCues()});
    }

    // Must stay above prefs, which is built from its path.
    TestFolder folder;
    Preferences prefs{folder.path()};
};

TEST_P(AudioManagerTest, OpensTheDummyDeviceWhenAsked) {
    EXPECT_EQ(Make(prefs)->HasDevice(), GetParam());
}

TEST_P(AudioManagerTest, SoundPlaysForItsLengthOnTheRealClock) {
    const auto audio = Make(prefs);
    const double length = audio->SoundLength(Sound::Warning_Sfx);
    // The length has to be well above 0.01, or the check just before the end would fall before the
    // start.
    ASSERT_GT(length, 0.5);
    audio->Tick(10.0);
    EXPECT_FALSE(audio->IsPlaying(Sound::Warning_Sfx));
    audio->PlaySound(Sound::Warning_Sfx);
    EXPECT_TRUE(audio->IsPlaying(Sound::Warning_Sfx));
    EXPECT_FALSE(audio->IsPlaying(Sound::Roar));
    audio->Tick(10.0 + length - 0.01);
    EXPECT_TRUE(audio->IsPlaying(Sound::Warning_Sfx));
    // The end itself no longer counts as playing: a sound started at 10 is over at exactly 10 +
    // length.
    audio->Tick(10.0 + length);
    EXPECT_FALSE(audio->IsPlaying(Sound::Warning_Sfx));
}

TEST_P(AudioManagerTest, ReplayOverlapsAndStopEndsEveryInstance) {
    const auto audio = Make(prefs);
    const double length = audio->SoundLength(Sound::Bomb_sfx);
    audio->Tick(1.0);
    audio->PlaySound(Sound::Bomb_sfx);
    audio->Tick(1.0 + length / 2);
    audio->PlaySound(Sound::Bomb_sfx);
    // The first instance ran out at 1 + length, while the second, started half a length later,
    // lasts until 1 + 1.5 times the length.
    audio->Tick(1.0 + length + 0.01);
    EXPECT_TRUE(audio->IsPlaying(Sound::Bomb_sfx));  // the second one still runs
    // No Tick is needed in between: stopping takes effect at once.
    audio->StopSound(Sound::Bomb_sfx);
    EXPECT_FALSE(audio->IsPlaying(Sound::Bomb_sfx));
    audio->StopSound(Sound::Tick2);  // not playing: harmless
}

TEST_P(AudioManagerTest, VolumesAreClampedToZeroToHundred) {
    const auto audio = Make(prefs);
    // Values outside the range move to the nearest bound: -5 becomes 0 and 250 becomes 100.
    const std::pair<int, int> cases[] = {{-5, 0}, {0, 0}, {30, 30}, {100, 100}, {250, 100}};
    for (const auto& [asked, kept] : cases) {
        audio->SetSoundVolume(asked);
        audio->SetMusicVolume(asked);
        EXPECT_EQ(audio->SoundVolume(), kept) << asked;
        EXPECT_EQ(audio->MusicVolume(), kept) << asked;
    }
}

TEST_P(AudioManagerTest, MuteSurvivesARestartButVolumesStartFull) {
    {
        const auto audio = Make(prefs);
        EXPECT_FALSE(audio->IsSoundMuted());
        EXPECT_FALSE(audio->IsMusicMuted());
        EXPECT_EQ(audio->SoundVolume(), 100);
        audio->MuteSound(true);
        audio->MuteMusic(true);
        // Switched on and off again, so the restart has to bring back the last value and not
        // merely the fact that a mute was once set.
        audio->MuteMusic(false);
        audio->SetMusicVolume(30);
        audio->SetSoundVolume(0);
    }
    // The test never calls Save and prefs is still alive, so the mute must have reached the disk
    // through the manager.
    Preferences reloaded(folder.path());  // what the next start reads from disk
    const auto audio = Make(reloaded);
    EXPECT_TRUE(audio->IsSoundMuted());
    EXPECT_FALSE(audio->IsMusicMuted());
    // A pause may have dropped the sound to 0; the next start must not inherit that.
    EXPECT_EQ(audio->MusicVolume(), 100);
    EXPECT_EQ(audio->SoundVolume(), 100);
    // The fallback of -1 tells a missing key apart from a stored 0.
    EXPECT_EQ(reloaded.GetInt(AudioManager::kSoundMutedKey, -1), 1);
}

TEST_P(AudioManagerTest, ListenerHearsEveryCueStartedEvenWhenMuted) {
    const auto audio = Make(prefs);
    std::vector<std::string> heard;
    audio->SetListener([&heard](std::string_view name) { heard.emplace_back(name); });
    audio->PlaySound(Sound::Bite_dino);
    audio->PlayMusic(Music::BGM);
    audio->PlayMusic(Music::BGM);  // already playing: no restart
    // Clips are reported as "MusicClip" followed by their index, here "MusicClip2".
    audio->PlayClip(2);
    audio->MuteSound(true);
    audio->PlaySound(Sound::Button_sound);
    audio->PlayMusic(Music::LobbyMusic);
    const std::vector<std::string> expected{"Bite_dino", "BGM", "MusicClip2", "Button_sound",
                                            "LobbyMusic"};
    EXPECT_EQ(heard, expected);
    // Muting does not keep a sound from being started and timed; it still counts as playing.
    EXPECT_TRUE(audio->IsPlaying(Sound::Button_sound));
}

TEST_P(AudioManagerTest, MusicLoopsUntilStopped) {
    const auto audio = Make(prefs);
    EXPECT_EQ(audio->CurrentMusic(), std::nullopt);
    audio->PlayMusic(Music::LobbyMusic);
    // Without a stop, the track is still current after 1000 seconds.
    audio->Tick(1000.0);
    EXPECT_EQ(audio->CurrentMusic(), Music::LobbyMusic);
    // Starting another track replaces the current one, with no stop in between.
    audio->PlayMusic(Music::BGM);
    EXPECT_EQ(audio->CurrentMusic(), Music::BGM);
    audio->StopMusic();
    EXPECT_EQ(audio->CurrentMusic(), std::nullopt);
}

TEST_P(AudioManagerTest, ClipPlaysOnceForItsLength) {
    const auto audio = Make(prefs);
    ASSERT_GE(audio->ClipCount(), 5u);
    audio->Tick(2.0);
    audio->PlayClip(1);
    const double length = audio->ClipLength(1);
    // As with sounds, the clip plays until just before 2 + length and is over at that very time.
    audio->Tick(2.0 + length - 0.01);
    EXPECT_TRUE(audio->IsClipPlaying());
    audio->Tick(2.0 + length);
    EXPECT_FALSE(audio->IsClipPlaying());

    audio->PlayClip(0);
    audio->StopClip();
    EXPECT_FALSE(audio->IsClipPlaying());
}

TEST_P(AudioManagerTest, UnknownClipIsIgnoredWithAWarning) {
    const auto audio = Make(prefs);
    std::vector<std::string> heard;
    audio->SetListener([&heard](std::string_view name) { heard.emplace_back(name); });
    testing::LogCapture log;
    // Indexes start at 0, so the count is the first one out of range. The listener must not hear a
    // clip that never started.
    audio->PlayClip(audio->ClipCount());
    EXPECT_FALSE(audio->IsClipPlaying());
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(log.Find(engine::log::Level::Warning, {"Audio: ", "clip"}).size(), 1u);
}

TEST_P(AudioManagerTest, InstanceIsTheLiveManager) {
    // Holds only while no manager from another test is left alive; each test here owns its
    // managers and drops them when it ends.
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    {
        const auto audio = Make(prefs);
        EXPECT_EQ(AudioManager::Instance(), audio.get());
    }
    EXPECT_EQ(AudioManager::Instance(), nullptr);
}

// Bool() supplies false and true; the function gives each run a readable name in place of an
// index.
INSTANTIATE_TEST_SUITE_P(DeviceOrNot, AudioManagerTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& device) {
                             return device.param ? std::string("DummyDevice")
                                                 : std::string("NoDevice");
                         });

TEST(SilentAudio, MakesOnlyTheSoundsItTimesAndNeverTheMusic) {
    TestFolder folder;
    Preferences prefs{folder.path()};
    // The test keeps its own hold on the library, so it can ask afterwards which cues have been
    // made.
    const auto lazy = app::sound::CueLibrary::Lazy();
    AudioManager audio(prefs, AudioManager::Options{false, lazy, nullptr});
    audio.PrepareAhead();  // without a device there is nothing to prepare
    audio.PlayMusic(Music::BGM);
    audio.PlaySound(Sound::Roar);
    audio.Tick(0.1);
    EXPECT_TRUE(audio.IsPlaying(Sound::Roar)) << "its length is known";
    EXPECT_EQ(audio.CurrentMusic(), Music::BGM);
    // The music is current and yet was never made: without a device nothing needs its samples.
    EXPECT_FALSE(lazy->IsReady(Music::BGM));
    EXPECT_FALSE(lazy->AllReady());
}

TEST(AudioCues, NamesFollowTheEnumOrder) {
    // Pins a position in the enum, so a cue inserted or removed earlier in the list fails here.
    EXPECT_EQ(static_cast<int>(Sound::XP_sfx), 11);
    EXPECT_EQ(SoundName(Sound::Wheel_of_fortune), "Wheel_of_fortune");
    EXPECT_EQ(MusicName(Music::LobbyMusic), "LobbyMusic");
    // Every name has to lead back to the enum value at its own index, which catches a name table
    // and an enum that drift apart.
    for (std::size_t i = 0; i < kSoundCount; ++i) {
        EXPECT_EQ(SoundFromName(kSoundNames[i]), static_cast<Sound>(i));
    }
    EXPECT_EQ(MusicFromName("BGM"), Music::BGM);
    // Lookup is case-sensitive: the cue's name is "Bite_dino".
    EXPECT_EQ(SoundFromName("bite_dino"), std::nullopt);
}

}  // namespace
}  // namespace platform
