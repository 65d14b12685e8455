/*
 * Checks that the haptics switch is stored through Preferences, that it decides whether presets
 * reach the listener, and that the global instance follows the object's lifetime. Each test works
 * in its own temporary folder, so a switch saved by one cannot leak into another.
 */
#include "platform/device/Haptics.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/files/Preferences.h"
#include "platform/files/TestFolder.h"

namespace platform {
namespace {

using testing::TestFolder;

TEST(Haptics, EnabledByDefaultAndTheSwitchSurvivesARestart) {
    TestFolder folder;
    {
        Preferences prefs(folder.path());
        Haptics haptics(prefs, false);
        EXPECT_TRUE(haptics.IsEnabled());
        haptics.SetEnabled(false);
    }
    // A second Preferences on the same folder sees only what was saved to disk.
    Preferences reloaded(folder.path());
    Haptics haptics(reloaded, false);
    EXPECT_FALSE(haptics.IsEnabled());
    haptics.SetEnabled(true);
    // The object that was switched on is still alive here, so SetEnabled itself must save; waiting
    // for the destructor would be too late.
    Preferences third(folder.path());
    EXPECT_TRUE(Haptics(third, false).IsEnabled());
}

TEST(Haptics, ListenerHearsPresetsOnlyWhileEnabled) {
    TestFolder folder;
    Preferences prefs(folder.path());
    // Probing is harmless where there is no device: presets are still reported.
    Haptics haptics(prefs, true);
    std::vector<HapticPreset> played;
    haptics.SetListener([&played](HapticPreset preset) { played.push_back(preset); });
    haptics.Play(HapticPreset::LightImpact);
    haptics.Play(HapticPreset::MediumImpact);
    haptics.SetEnabled(false);
    haptics.Play(HapticPreset::LightImpact);
    // The third preset was played after the switch went off, so it is missing from the list.
    EXPECT_EQ(played, (std::vector{HapticPreset::LightImpact, HapticPreset::MediumImpact}));
    EXPECT_EQ(HapticPresetName(HapticPreset::MediumImpact), "MediumImpact");
}

TEST(Haptics, InstanceIsTheLiveOne) {
    TestFolder folder;
    Preferences prefs(folder.path());
    EXPECT_EQ(Haptics::Instance(), nullptr);
    {
        Haptics haptics(prefs, false);
        EXPECT_EQ(Haptics::Instance(), &haptics);
    }
    EXPECT_EQ(Haptics::Instance(), nullptr);
}

}  // namespace
}  // namespace platform
