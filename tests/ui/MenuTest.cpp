// The menu's start: the game scene loads at once whatever the ad service does, with the
// "Start_Button" interstitial asked for; and the menu's music and banner.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/RecordingServices.h"
#include "engine/GameObject.h"
#include "engine/Operations.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "platform/audio/AudioManager.h"
#include "platform/device/Haptics.h"
#include "platform/files/Preferences.h"
#include "app/content/sound/SharedCues.h"
#include "platform/files/TestFolder.h"
#include "ui/Menu.h"

namespace ui {
namespace {

// A menu in a world of its own, with listeners and counters in place of real sound, vibration, ads
// and game scene. SetUp runs one frame, so a test begins with the menu already started.
class MenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        audio.SetListener([this](std::string_view cue) { cues.emplace_back(cue); });
        haptics.SetListener([this](platform::HapticPreset) { ++taps; });
        world.scenes().Register(Menu::kGameScene, [this](engine::World&) { ++gameBuilds; });
        engine::GameObject& canvas = world.CreateObject("MenuCanvas");
        menu = &canvas.AddComponent<Menu>();
        world.Frame(1.f / 60);
    }

    // The order of these members matters: prefs needs the folder's path, and audio and haptics
    // need prefs. Destruction runs backwards, so the world and its menu go before the services.
    platform::testing::TestFolder folder;
    platform::Preferences prefs{folder.path()};
    platform::AudioManager audio{prefs,
                                 {.openDevice = false, .library = nullptr, .sharedLibrary = app::sound::testing::SharedCues()}};
    platform::Haptics haptics{prefs, false};
    core::testing::RecordingAds ads;
    engine::World world;
    Menu* menu = nullptr;
    std::vector<std::string> cues;
    int taps = 0;
    int gameBuilds = 0;
};

TEST_F(MenuTest, StartingPlaysTheLobbyMusicAndShowsTheBanner) {
    EXPECT_EQ(audio.CurrentMusic(), platform::Music::LobbyMusic);
    EXPECT_EQ(ads.banners, 1);
}

TEST_F(MenuTest, StartButtonLoadsTheGameSceneAtOnce) {
    // Drops whatever cues the start-up frame produced, so the list compared below holds the
    // button's sound alone.
    cues.clear();
    world.operations().Invoke("Menu.LoadScene");
    EXPECT_EQ(world.scenes().pendingScene(), Menu::kGameScene)
        << "asked for in the same call, before any ad could close";
    ASSERT_EQ(ads.interstitials.size(), 1u);
    EXPECT_EQ(ads.interstitials[0],
              (core::testing::RecordingAds::Interstitial{"Start_Button", false}));
    EXPECT_EQ(cues, std::vector<std::string>{"Button_sound"});
    EXPECT_EQ(taps, 1);
    // The call above only left a pending scene; the builder runs during the next frame, and once.
    world.Frame(1.f / 60);
    EXPECT_EQ(gameBuilds, 1);
}

}  // namespace
}  // namespace ui
