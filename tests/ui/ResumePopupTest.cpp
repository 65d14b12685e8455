// The resume countdown: "3", "2", "1", "GO" one real second apart with a tick each, then
// it hides itself and hands the frozen game back.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/PopupState.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "platform/audio/AudioManager.h"
#include "platform/files/Preferences.h"
#include "app/content/sound/SharedCues.h"
#include "platform/files/TestFolder.h"
#include "ui/ResumePopup.h"

namespace ui {
namespace {

constexpr float kStep = 1.f / 16.f;  // exact in binary, so clocks add up without drift
constexpr float kInfinity = std::numeric_limits<float>::infinity();

class ResumePopupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        audio.SetListener([this](std::string_view cue) { cues.emplace_back(cue); });
        engine::GameObject& host = world.CreateObject("Popups");
        popups = &host.AddComponent<core::PopupState>();
        core::PopupState::Instance = popups;
        popups->isPopupShow = true;
        popups->time = kInfinity;
        panel = &world.CreateObject("Popup10_Resume", nullptr, false);
        label = &world.CreateObject("CountdownText", panel).AddComponent<engine::Text>();
        panel->AddComponent<ResumePopup>().txtTime = label;
        world.SetTimeScale(0.f);  // the pause froze the game
    }
    void TearDown() override { core::PopupState::Instance = nullptr; }

    void RunRealSeconds(float seconds) {
        for (float t = 0.f; t < seconds; t += kStep) world.Frame(kStep);
    }
    [[nodiscard]] int Ticks() const {
        int n = 0;
        for (const std::string& cue : cues) n += cue == "Tick2" ? 1 : 0;
        return n;
    }

    platform::testing::TestFolder folder;
    platform::Preferences prefs{folder.path()};
    platform::AudioManager audio{prefs,
                                 {.openDevice = false, .library = nullptr, .sharedLibrary = app::sound::testing::SharedCues()}};
    std::vector<std::string> cues;
    engine::World world;
    core::PopupState* popups = nullptr;
    engine::GameObject* panel = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(ResumePopupTest, CountsDownInRealTimeThenHandsTheGameBack) {
    panel->SetActive(true);
    struct Step {
        float at;  // real seconds since the popup showed
        const char* text;
        int ticks;
    };
    float elapsed = 0.f;
    for (const Step& step : {Step{0.5f, "3", 1}, Step{1.5f, "2", 2}, Step{2.5f, "1", 3},
                             Step{3.5f, "GO", 4}, Step{3.9f, "GO", 4}}) {
        RunRealSeconds(step.at - elapsed);
        elapsed = step.at;
        SCOPED_TRACE(step.at);
        EXPECT_EQ(label->text, step.text);
        EXPECT_EQ(Ticks(), step.ticks);
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_TRUE(popups->isPopupShow);
        EXPECT_EQ(world.timeScale(), 0.f);
    }
    RunRealSeconds(0.2f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(popups->isPopupShow);
    EXPECT_EQ(popups->time, popups->timeDefault);
    EXPECT_EQ(world.timeScale(), 1.f);
    EXPECT_EQ(Ticks(), 4);
}

TEST_F(ResumePopupTest, RestoresTheVolumeThePauseTookFromTheSiren) {
    for (const bool sirenPlaying : {true, false}) {
        SCOPED_TRACE(sirenPlaying);
        audio.StopSound(platform::Sound::Warning_Sfx);
        if (sirenPlaying) audio.PlaySound(platform::Sound::Warning_Sfx);
        audio.SetSoundVolume(0);
        panel->SetActive(true);
        RunRealSeconds(4.2f);
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_EQ(audio.SoundVolume(), sirenPlaying ? platform::AudioManager::kMaxVolume : 0);
    }
}

TEST_F(ResumePopupTest, ShowingAgainStartsAgainFromThree) {
    panel->SetActive(true);
    RunRealSeconds(2.5f);
    panel->SetActive(false);  // cut short: the game is handed back at once
    EXPECT_FALSE(popups->isPopupShow);
    panel->SetActive(true);
    EXPECT_EQ(label->text, "3");
    RunRealSeconds(3.9f);
    EXPECT_TRUE(panel->activeSelf());
}

}  // namespace
}  // namespace ui
