// The control protocol, in-process: one game is started for the whole run and every input
// is a few lines for it. The first byte picks the scene the lines start in; the game is
// loaded afresh when the previous input changed it. Every reply must be one line of JSON.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/App.h"
#include "engine/JsonParser.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {

namespace {
constexpr long long kFramesPerInput = 60;  // a step asks for more: the rest is dropped
constexpr int kScenes = 3;                 // loading, menu, game

struct Game {
    std::unique_ptr<app::App> app;
    bool changed = true;  // the last input did something: load the scene again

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
        const engine::JsonParser::Result parsed = engine::JsonParser::Parse(reply);
        Expect(parsed.ok() && parsed.value.is_object() && reply.find('\n') == std::string::npos,
               "a reply that is not one line of JSON");
        if (!parsed.value.contains("error") && !parsed.value.contains("scene")) changed = true;
    }
};
}  // namespace

int ControlLines(const std::uint8_t* data, std::size_t size) {
    static Game game;
    if (size == 0) return 0;
    if (game.changed) {
        game.changed = false;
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
