// The toast shows its text for a moment on the real clock, even over a frozen game, and a
// new message replaces one still up.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "platform/device/Toast.h"

namespace platform {
namespace {

constexpr float kStep = 1.f / 60;

TEST(Toast, ShowsForAMomentAndTheNewestTextWins) {
    Toast::Show("nobody listens");  // no view yet: only logged
    engine::World world;
    engine::GameObject& services = world.CreateObject("Services");
    Toast& toast = Toast::Build(world, services);
    ASSERT_EQ(Toast::Instance(), &toast);
    world.SetTimeScale(0.f);
    Toast::Show("Saved!");
    EXPECT_TRUE(toast.isShowing());
    for (float t = 0.f; t < Toast::kShowSeconds * 0.5f; t += kStep) world.Frame(kStep);
    Toast::Show("Opening the Wi-Fi settings...");
    for (float t = 0.f; t < Toast::kShowSeconds * 0.8f; t += kStep) world.Frame(kStep);
    EXPECT_TRUE(toast.isShowing()) << "the second message has its own moment";
    EXPECT_EQ(toast.text(), "Opening the Wi-Fi settings...");
    for (float t = 0.f; t < Toast::kShowSeconds * 0.3f; t += kStep) world.Frame(kStep);
    EXPECT_FALSE(toast.isShowing());
}

}  // namespace
}  // namespace platform
