// Multicast lists, with and without arguments, and their RAII subscriptions.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Signal.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

TEST(Notification, RaisingWithoutSubscribersDoesNothing) {
    Notification n;
    n.Raise();
    EXPECT_EQ(n.SubscriberCount(), 0u);
}

// Removing the middle handler by its token keeps the others in order, so the two raises give a, b,
// c and then a, c.
TEST(Notification, HandlersRunInSubscriptionOrder) {
    Notification n;
    Calls calls;
    n.Subscribe([&] { calls.push_back("a"); });
    const auto b = n.Subscribe([&] { calls.push_back("b"); });
    n.Subscribe([&] { calls.push_back("c"); });
    n.Raise();
    n.Unsubscribe(b);
    n.Raise();
    EXPECT_EQ(calls, (Calls{"a", "b", "c", "a", "c"}));
}

// The second raise runs the first handler and the 32 added earlier, 33 in all. The 32 more that it
// adds during that raise wait for the next one.
TEST(Notification, SubscribingDuringARaiseTakesEffectOnTheNextRaise) {
    Notification n;
    Calls calls;
    n.Subscribe([&] {
        calls.push_back("first");
        // Enough new handlers to move the list while this one runs.
        for (int i = 0; i < 32; ++i) n.Subscribe([&calls] { calls.push_back("added"); });
    });
    n.Raise();
    EXPECT_EQ(calls, (Calls{"first"}));
    calls.clear();
    n.Raise();
    EXPECT_EQ(calls.size(), 33u);
}

TEST(Notification, UnsubscribingDuringARaiseIsSafe) {
    Notification n;
    Calls calls;
    // Both tokens are declared up front because the handler captures them by reference and reads
    // them only when raised, after Subscribe has filled them in.
    Notification::Token self = 0;
    Notification::Token later = 0;
    self = n.Subscribe([&] {
        calls.push_back("self");
        n.Unsubscribe(self);
        n.Unsubscribe(later);
    });
    n.Subscribe([&] { calls.push_back("kept"); });
    later = n.Subscribe([&] { calls.push_back("later"); });
    // The first raise runs self, which removes itself and later. The handler after it still gets
    // its turn, but later is skipped although it was subscribed when the raise began.
    n.Raise();
    n.Raise();
    EXPECT_EQ(calls, (Calls{"self", "kept", "kept"}));
    EXPECT_EQ(n.SubscriberCount(), 1u);
}

// Clearing acts on the raise in progress: b, next in line, does not run, and the second raise
// finds no handlers.
TEST(Notification, ClearingDuringARaiseStopsTheRest) {
    Notification n;
    Calls calls;
    n.Subscribe([&] {
        calls.push_back("a");
        n.Clear();
    });
    n.Subscribe([&] { calls.push_back("b"); });
    n.Raise();
    n.Raise();
    EXPECT_EQ(calls, (Calls{"a"}));
}

// Raise(1, "a") reaches both handlers and gives a1 and a10. The first has then left, so Raise(2,
// "b") gives only b20.
TEST(Signal, HandlersGetTheArgumentsAndMayLeaveDuringARaise) {
    Signal<int, const std::string&> s;
    Calls calls;
    Signal<int, const std::string&>::Token first = 0;
    first = s.Subscribe([&](int n, const std::string& what) {
        calls.push_back(what + std::to_string(n));
        s.Unsubscribe(first);
    });
    s.Subscribe(
        [&](int n, const std::string& what) { calls.push_back(what + std::to_string(n * 10)); });
    s.Raise(1, "a");
    s.Raise(2, "b");
    EXPECT_EQ(calls, (Calls{"a1", "a10", "b20"}));
}

TEST(Subscription, UnsubscribesWhenItGoes) {
    Notification n;
    int calls = 0;
    {
        const Subscription sub(n, [&] { ++calls; });
        EXPECT_TRUE(sub.active());
        n.Raise();
    }
    n.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(n.SubscriberCount(), 0u);
}

TEST(Subscription, MovingHandsTheSubscriptionOver) {
    Notification n;
    int calls = 0;
    Subscription outer;
    {
        Subscription inner(n, [&] { ++calls; });
        // The moved-from inner goes out of scope right after this and must not unsubscribe the
        // handler that outer now owns.
        outer = std::move(inner);
    }
    n.Raise();
    EXPECT_EQ(calls, 1);
    // Assigning over a live subscription drops its old handler. The next raise therefore adds only
    // 10, from 1 to 11; with both handlers present it would reach 12.
    outer = Subscription(n, [&] { calls += 10; });  // the old one goes
    n.Raise();
    EXPECT_EQ(calls, 11);
    outer.Reset();
    EXPECT_FALSE(outer.active());
    n.Raise();
    EXPECT_EQ(calls, 11);
}

TEST(Subscription, HoldsAHandlerWithArgumentsToo) {
    Signal<bool> s;
    std::vector<bool> heard;
    {
        const Subscription sub(s, [&](bool v) { heard.push_back(v); });
        // Raised inside the scope so that one value is heard; the raise after the scope must add
        // nothing to the vector.
        s.Raise(true);
    }
    s.Raise(false);
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_EQ(s.SubscriberCount(), 0u);
}

// The handler destroys the subscription that owns it while it is still running. The optional makes
// that possible, as it can be emptied from inside the lambda, and the second raise then leaves the
// count at 1.
TEST(Subscription, ResettingItselfDuringARaiseIsSafe) {
    Notification n;
    int calls = 0;
    std::optional<Subscription> sub;
    sub.emplace(n, [&] {
        ++calls;
        sub.reset();
    });
    n.Raise();
    n.Raise();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
