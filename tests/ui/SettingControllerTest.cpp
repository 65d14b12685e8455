// The settings panel: toggles that swap their icons and keep their state across starts,
// the open switch, and the home button that reaches the menu from a frozen game.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/PopupState.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "platform/audio/AudioManager.h"
#include "platform/device/Haptics.h"
#include "platform/files/Preferences.h"
#include "app/content/sound/SharedCues.h"
#include "platform/files/TestFolder.h"
#include "ui/SettingController.h"

namespace ui {
namespace {

// Runs the settings panel against real preferences, audio and haptics, with no audio device
// opened. Start throws away the managers and the world and builds new ones on the same folder,
// which makes it a restart of the app. A press goes through SettingController to a manager, and
// the tests compare the manager's state, the icon shown and the cues heard by the audio listener.
// The three switches share one test through a table of functions.
constexpr float kStep = 1.f / 16.f;

/// The stores and managers of one app start, on a folder that outlives them.
struct AppStart {
    explicit AppStart(const platform::testing::TestFolder& folder) : prefs(folder.path()) {}
    // Has to stay the first member: audio and haptics are constructed from it and are destroyed
    // before it.
    platform::Preferences prefs;
    platform::AudioManager audio{prefs,
                                 {.openDevice = false, .library = nullptr, .sharedLibrary = app::sound::testing::SharedCues()}};
    platform::Haptics haptics{prefs, false};
};

class SettingControllerTest : public ::testing::Test {
  protected:
    void SetUp() override { Start(); }

    /// A fresh app start and panel on the same stored preferences.
    void Start() {
        // The world goes first, as its panel works with the managers. The old managers are then
        // destroyed before the new ones are made; a plain assignment would build the new ones
        // first, with two sets on one folder.
        world.reset();
        app.reset();
        app = std::make_unique<AppStart>(folder);
        app->audio.SetListener([this](std::string_view cue) { cues.emplace_back(cue); });
        world = std::make_unique<engine::World>();
        // Created inactive, so that the animator, images and icon names are in place before the
        // panel wakes on SetActive below.
        engine::GameObject& panel = world->CreateObject("Settings", nullptr, false);
        settings = &panel.AddComponent<SettingController>();
        settings->animator = &panel.AddComponent<engine::Animator>();
        settings->soundButton =
            &world->CreateObject("SoundIcon", &panel).AddComponent<engine::Image>();
        settings->musicButton =
            &world->CreateObject("MusicIcon", &panel).AddComponent<engine::Image>();
        settings->hapticButton =
            &world->CreateObject("HapticIcon", &panel).AddComponent<engine::Image>();
        // The first name is the icon for on, the second the one for off.
        settings->SoundIcon = {"sound_on", "sound_off"};
        settings->MusicIcon = {"music_on", "music_off"};
        settings->HapticIcon = {"haptic_on", "haptic_off"};
        panel.SetActive(true);
        world->Frame(kStep);
        // Drops cues heard during the start, so that a test sees only what its own presses cause.
        cues.clear();
    }

    platform::testing::TestFolder folder;
    std::unique_ptr<AppStart> app;
    std::unique_ptr<engine::World> world;
    SettingController* settings = nullptr;
    std::vector<std::string> cues;
};

// One switch of the panel, described by functions because the objects they reach are replaced on
// each Start. `isOff` asks the manager and not the panel, so a changed icon alone does not pass.
struct Toggle {
    const char* name;
    std::function<void(SettingController&)> press;
    std::function<engine::Image*(SettingController&)> icon;
    std::function<bool(AppStart&)> isOff;
    const char* offIcon;
    const char* onIcon;
    // Whether the press that turns the switch off is heard. It is false for sound, which that very
    // press mutes.
    bool buttonSound;
};

// Haptics report whether they are enabled, while audio reports whether it is muted, hence the
// negation in the last entry.
const Toggle kToggles[] = {
    {"sound", [](SettingController& s) { s.ToggleSound(); },
     [](SettingController& s) { return s.soundButton; },
     [](AppStart& a) { return a.audio.IsSoundMuted(); }, "sound_off", "sound_on", false},
    {"music", [](SettingController& s) { s.ToggleMusic(); },
     [](SettingController& s) { return s.musicButton; },
     [](AppStart& a) { return a.audio.IsMusicMuted(); }, "music_off", "music_on", true},
    {"haptics", [](SettingController& s) { s.ToggleHaptic(); },
     [](SettingController& s) { return s.hapticButton; },
     [](AppStart& a) { return !a.haptics.IsEnabled(); }, "haptic_off", "haptic_on", true},
};

TEST_F(SettingControllerTest, TogglesSwapTheirIconAndKeepTheStateAcrossStarts) {
    for (const Toggle& t : kToggles) {
        SCOPED_TRACE(t.name);
        Start();
        ASSERT_FALSE(t.isOff(*app));
        EXPECT_EQ(t.icon(*settings)->picture, t.onIcon);

        t.press(*settings);
        EXPECT_TRUE(t.isOff(*app));
        EXPECT_EQ(t.icon(*settings)->picture, t.offIcon);
        // Searches for the click sound instead of comparing the whole list, so other cues are
        // allowed.
        const bool popped = std::find(cues.begin(), cues.end(), "Button_sound") != cues.end();
        EXPECT_EQ(popped, t.buttonSound);

        Start();  // the next app start reads the stored switch and shows it at once
        EXPECT_TRUE(t.isOff(*app));
        EXPECT_EQ(t.icon(*settings)->picture, t.offIcon);

        // Besides testing the way back, this leaves the switch on in the stored preferences. The
        // next pass needs that: each starts by expecting its switch on, and the click sound of
        // music and haptics can be heard only with sound unmuted.
        t.press(*settings);
        EXPECT_FALSE(t.isOff(*app));
        EXPECT_EQ(t.icon(*settings)->picture, t.onIcon);
    }
}

TEST_F(SettingControllerTest, OpenSettingFlipsOpenAndHidingThePanelClosesIt) {
    settings->OpenSetting();
    EXPECT_TRUE(settings->animator->GetBool("Open"));
    settings->OpenSetting();
    EXPECT_FALSE(settings->animator->GetBool("Open"));
    // Opens it a second time, so that hiding the panel has an open state to reset.
    settings->OpenSetting();
    settings->gameObject().SetActive(false);
    EXPECT_FALSE(settings->animator->GetBool("Open"));
}

TEST_F(SettingControllerTest, HomeButtonReachesTheMenuFromAFrozenGame) {
    int menuBuilds = 0;
    world->scenes().Register(SettingController::kMenuScene,
                             [&menuBuilds](engine::World&) { ++menuBuilds; });
    auto& popups = world->CreateObject("Popups").AddComponent<core::PopupState>();
    core::PopupState::Instance = &popups;
    popups.isPause = true;
    // Something has to be playing for the home button to silence; its own cue is cleared below,
    // before the press.
    app->audio.PlaySound(platform::Sound::Warning_Sfx);
    world->SetTimeScale(0.f);
    cues.clear();

    settings->HomeButton();
    EXPECT_FALSE(popups.isPause);
    EXPECT_FALSE(app->audio.IsPlaying(platform::Sound::Warning_Sfx));
    EXPECT_EQ(cues, std::vector<std::string>{"Button_sound"});
    // Cleared by hand, so that nothing reaches the old popup state through the pointer while the
    // scene changes.
    core::PopupState::Instance = nullptr;  // the scene change takes it away

    world->Frame(kStep);
    EXPECT_EQ(menuBuilds, 0) << "waits a moment first";
    // One frame is 0.0625 seconds and finds no menu yet; after five, 0.3125 seconds, it has been
    // built exactly once. The clock stood at zero when the button was pressed, and that must not
    // hold up the wait.
    for (int i = 0; i < 4; ++i) world->Frame(kStep);
    EXPECT_EQ(menuBuilds, 1);
    EXPECT_EQ(world->timeScale(), 1.f) << "the menu starts unfrozen";
}

}  // namespace
}  // namespace ui
