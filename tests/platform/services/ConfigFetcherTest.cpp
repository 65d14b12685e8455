// A configuration server cannot hold a fetch, grow the game or crash it: the timeout bounds
// the whole request, answers are capped, bad addresses are refused with the reason, and
// quitting never waits for a fetch.
#include "platform/services/ConfigFetcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/services/HostileServer.h"
#include "platform/services/LocalRemoteConfigService.h"

namespace platform {
namespace {

using std::chrono::milliseconds;
using testing::HostileServer;
using Clock = std::chrono::steady_clock;

constexpr milliseconds kTimeout{300};
// Far above kTimeout, far below what the scripts would take to finish on their own.
constexpr auto kPlenty = std::chrono::seconds(4);

// A byte every 100 ms keeps the connection active well inside the 300 ms timeout, so a limit that
// began again with each read would not fire. The loop ends early once Send reports that the client
// has gone or the server is stopping.
void Trickle(HostileServer& s, int fd, std::string_view text) {
    for (char c : text) {
        if (!s.Send(fd, std::string_view(&c, 1))) return;
        s.Pause(milliseconds(100));
    }
}

TEST(ConfigFetcher, NoServerHoldsAFetchPastItsTimeout) {
    struct Case {
        const char* what;
        HostileServer::Script script;
    };
    const Case cases[] = {
        {"the status line a byte at a time",
         [](HostileServer& s, int fd) { Trickle(s, fd, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n"); }},
        {"the body a byte at a time",
         [](HostileServer& s, int fd) {
             // The announced length is honest: one brace and 99 spaces make 100 bytes. Sending
             // them takes 9.9 seconds, so only the timeout can end the fetch in time.
             if (s.Send(fd, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{"))
                 Trickle(s, fd, std::string(99, ' '));
         }},
        {"no answer at all", [](HostileServer& s, int) { s.Pause(std::chrono::seconds(60)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own server, whose destructor waits for the script. Even the silent
        // 60-second script ends quickly, because Pause wakes when the server stops.
        HostileServer server(c.script);
        const auto start = Clock::now();
        const FetchResponse r = FetchUrl(server.url(), kTimeout);
        EXPECT_LT(Clock::now() - start, kPlenty);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.empty());
    }
}

TEST(ConfigFetcher, AnAnswerLongerThanTheCapIsRefused) {
    const auto flood = [](const char* head) {
        // Only the pointer is captured, so the head must outlive the script; the string literals
        // passed below do.
        return [head](HostileServer& s, int fd) {
            if (!s.Send(fd, head)) return;
            const std::string block(64 * 1024, '1');
            // Sends until the client hangs up or the server stops, so the amount sent depends on
            // when the client gives up.
            while (s.Send(fd, block)) {
            }
        };
    };
    const std::pair<const char*, HostileServer::Script> cases[] = {
        {"a gigabyte announced", flood("HTTP/1.1 200 OK\r\nContent-Length: 1073741824\r\n\r\n")},
        {"no length, until the connection closes", flood("HTTP/1.1 200 OK\r\n\r\n")},
    };
    for (const auto& [what, script] : cases) {
        SCOPED_TRACE(what);
        HostileServer server(script);
        // The generous 20 seconds keep the timeout out of the way, and the check on the error text
        // confirms that the size cap ended the fetch.
        const FetchResponse r = FetchUrl(server.url(), std::chrono::seconds(20));
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find("longer than"), std::string::npos) << r.error;
        EXPECT_LE(r.body.size(), kMaxAnswerBytes);
    }
}

TEST(ConfigFetcher, AddressesThatCannotBeUsedAreRefusedWithTheReason) {
    // Each address is paired with a part of the reason expected. The first port does not fit in 32
    // bits, so it must be reported as written and not wrapped to a valid one. The double space in
    // the fourth reason is where the missing port would stand.
    const std::pair<const char*, const char*> refused[] = {
        {"http://127.0.0.1:99999999999/x", "the port 99999999999 is not from 1 to 65535"},
        {"http://127.0.0.1:0/x", "the port 0"},
        {"http://127.0.0.1:-5/x", "the port -5"},
        {"http://127.0.0.1:/x", "the port  is not"},
        {"http://:8000/x", "no host"},
        {"ftp://example/x", "http:// or file://"},
    };
    for (const auto& [url, reason] : refused) {
        SCOPED_TRACE(url);
        EXPECT_NE(AddressProblem(url).find(reason), std::string::npos) << AddressProblem(url);
        const FetchResponse r = FetchUrl(url, kTimeout);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find(reason), std::string::npos) << r.error;
    }
    // An empty address counts as no problem here, and the port may be left out.
    for (const char* url : {"", "http://127.0.0.1:8000/x.json", "http://example", "file:///tmp/x"})
        EXPECT_EQ(AddressProblem(url), "") << url;
}

TEST(ConfigFetcher, QuittingDoesNotWaitForAFetch) {
    // 600 bytes at 100 ms each keep this script going for a minute, so a quick return below must
    // come from the stop or from the service's end.
    HostileServer server([](HostileServer& s, int fd) { Trickle(s, fd, std::string(600, 'H')); });
    {
        SCOPED_TRACE("a stop ends the fetch");
        std::stop_source stop;
        // The thread is declared after the stop source it refers to, so it is joined before the
        // source is destroyed.
        std::jthread stopper([&stop] {
            std::this_thread::sleep_for(milliseconds(100));
            stop.request_stop();
        });
        const auto start = Clock::now();
        EXPECT_FALSE(FetchUrl(server.url(), std::chrono::seconds(60), stop.get_token()).ok);
        EXPECT_LT(Clock::now() - start, kPlenty);
    }
    SCOPED_TRACE("the service goes while its fetch runs");
    std::optional<LocalRemoteConfigService> service;
    service.emplace(LocalRemoteConfigService::Settings{server.url(), std::chrono::seconds(60)},
                    [] { return engine::DateTime(); });
    service->FetchAsync(0, [](FetchTaskState) { ADD_FAILURE() << "a dropped fetch completed"; });
    // Gives the fetch time to get under way, so that the reset meets a running request.
    std::this_thread::sleep_for(milliseconds(100));
    const auto start = Clock::now();
    service.reset();
    EXPECT_LT(Clock::now() - start, milliseconds(500));
}

TEST(RemoteConfigAnswer, NestingDeeperThanAnyConfigurationIsRefused) {
    LocalRemoteConfigService service({}, [] { return engine::DateTime(); });
    FetchResponse deep;
    deep.ok = true;
    deep.status = 200;
    // The brackets balance, so depth is the only thing wrong with the text. A parser that recursed
    // once for each of the 200,000 levels could run out of stack.
    deep.body = "{\"open_ad_on_off\": " + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    EXPECT_EQ(service.Complete(deep), FetchTaskState::Faulted);
    EXPECT_EQ(service.Info().status, LastFetchStatus::Failure);
    // Activating after a failed fetch must not bring in part of the refused answer, so the flag
    // still reads false.
    service.Activate();
    EXPECT_FALSE(service.GetBool("open_ad_on_off"));

    // The copy keeps the success flag and the status 200; with only the body changed, the
    // different outcome must come from the body.
    FetchResponse fine = deep;
    fine.body = R"({"open_ad_on_off": true})";
    EXPECT_EQ(service.Complete(fine), FetchTaskState::Completed);
    service.Activate();
    EXPECT_TRUE(service.GetBool("open_ad_on_off"));
}

}  // namespace
}  // namespace platform
