// The control protocol, in-process: one game is started for the whole run and every input
// is a few lines for it, so that the line parser and the dispatcher see millions of inputs.
// A first byte from 0xF0 up asks to load a scene afresh first (the byte's value modulo 3:
// loading, menu, game). Replaying, every such input gets it, so it plays the same way every
// time; fuzzing, one in kReloadEvery does (a load costs as much as a thousand lines), and
// the others go on from where the previous inputs left the game. A step runs a few frames
// at most. Every reply must be one line of JSON.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/shell/App.h"
#include "engine/JsonParser.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {

namespace {
constexpr long long kFramesPerInput = 4;  // a step asks for more: the rest is dropped
constexpr int kScenes = 3;                // loading, menu, game
constexpr std::uint8_t kReload = 0xF0;
constexpr int kReloadEvery = 500;
constexpr std::size_t kCheckedReplyBytes = 4096;

struct Game {
    std::unique_ptr<app::App> app;

    Game() {
        SilenceLog();
        app::Options o;
        o.headless = true;
        o.seed = 1;
        o.seedGiven = true;
        o.online = true;
        o.now = "2026-12-23T10:00:00";
        o.dataDir = FreshFolder("control").string();
        app = std::make_unique<app::App>(o);
        const int status = app->StartDriven([this](const std::string& reply) { Check(reply); });
        Expect(status == 0, "the game does not start");
    }
    void Check(const std::string& reply) {
        Expect(!reply.empty() && reply.front() == '{' && reply.back() == '}' &&
                   reply.find('\n') == std::string::npos,
               "a reply that is not one line holding an object");
        // Reading back every state reply (the whole scene) would cost more than the rest.
        if (reply.size() > kCheckedReplyBytes) return;
        const engine::JsonParser::Result parsed = engine::JsonParser::Parse(reply);
        Expect(parsed.ok() && parsed.value.is_object(), "a reply that is not JSON");
    }
};
}  // namespace

int ControlLines(const std::uint8_t* data, std::size_t size) {
    static Game game;
    static int sinceReload = 0;
    if (size == 0) return 0;
    if (data[0] >= kReload && (Replaying() || ++sinceReload >= kReloadEvery)) {
        sinceReload = 0;
        game.app->Reload(data[0] % kScenes);
    }
    long long frames = kFramesPerInput;
    std::string_view rest = Text(data + 1, size - 1);
    while (!rest.empty() && frames > 0) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        // Every line costs a frame, so that lines alone cannot run for long either.
        frames -= std::max(1LL, game.app->Drive(line, frames));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return 0;
}

}  // namespace fuzz
