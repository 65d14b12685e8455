// Named operations: registration, calls by name, removal with their owner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CallLog.h"
#include "engine/FrameRunner.h"
#include "engine/LogCapture.h"
#include "engine/Operations.h"
#include "engine/Recorder.h"

namespace engine::test {
namespace {

TEST(Operations, InvokeCallsTheNewestRegistration) {
    Operations ops;
    std::vector<std::string> calls;
    // Owners are told apart by address alone: both values are 0 and are not used.
    const int first = 0;
    const int second = 0;
    ops.Register("Popup.Resume", &first, [&] { calls.push_back("first"); });
    ops.Register("Popup.Resume", &second, [&] { calls.push_back("second"); });
    ops.Register("Game.Quit", &first, [&] { calls.push_back("quit"); });
    EXPECT_TRUE(ops.Invoke("Popup.Resume"));
    EXPECT_TRUE(ops.Invoke("Game.Quit"));
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "quit"}));
    // The names come sorted, and each is listed once although Popup.Resume has two registrations.
    EXPECT_EQ(ops.Names(), (std::vector<std::string>{"Game.Quit", "Popup.Resume"}));

    ops.UnregisterOwner(&second);
    EXPECT_TRUE(ops.Invoke("Popup.Resume"));
    EXPECT_EQ(calls.back(), "first") << "the earlier registration is back";
    // This owner holds both registrations that are left, so one call empties the list.
    ops.UnregisterOwner(&first);
    EXPECT_TRUE(ops.Names().empty());
}

TEST(Operations, UnknownNameReturnsFalseAndLogs) {
    Operations ops;
    // Must be alive before Invoke runs, since it only collects lines written during its lifetime.
    const LogCapture capture;
    EXPECT_FALSE(ops.Invoke("Nothing.Here"));
    EXPECT_FALSE(ops.Has("Nothing.Here"));
    EXPECT_TRUE(capture.Has(log::Level::Warning, "no operation named 'Nothing.Here'"));
}

TEST(Operations, AnOperationMayReplaceItselfWhileRunning) {
    Operations ops;
    int calls = 0;
    const int owner = 0;
    ops.Register("Menu.Open", &owner, [&] {
        ++calls;
        // Drops the registration of the very callable that is running. Invoke has to keep it alive
        // until it returns, because the next statement still reads its captures.
        ops.UnregisterOwner(&owner);
        ops.Register("Menu.Open", &owner, [&] { calls += 10; });
    });
    EXPECT_TRUE(ops.Invoke("Menu.Open"));
    EXPECT_TRUE(ops.Invoke("Menu.Open"));
    // The first call adds 1 and puts the replacement in place, the second adds 10.
    EXPECT_EQ(calls, 11);
}

TEST(Operations, DestroyingTheOwningObjectRemovesItsOperations) {
    CallLog log;
    World world;
    GameObject& popup = world.CreateObject("popup");
    Recorder& r = popup.AddComponent<Recorder>(log, "popup");
    int calls = 0;
    // The component is the owner, so its destruction must take the operation away without a call
    // to UnregisterOwner here.
    world.operations().Register("Popup.Close", &r, [&] { ++calls; });
    EXPECT_TRUE(world.operations().Invoke("Popup.Close"));
    world.Destroy(popup);
    // Destroy only marks the object. The end of this frame removes it together with its
    // operations.
    RunFrames(world, 1);
    EXPECT_FALSE(world.operations().Has("Popup.Close"));
    const LogCapture capture;
    EXPECT_FALSE(world.operations().Invoke("Popup.Close"));
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine::test
