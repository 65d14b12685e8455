// The control protocol, in-process: one game is started for the whole run and every input
// is a few lines for it, so that the line parser and the dispatcher see millions of inputs.
// A first byte from 0xF0 up asks to load a scene afresh first (the byte's value modulo 3:
// loading, menu, game). Replaying, every such input gets it and every line is handled, a
// step running up to kReplayFramesPerStep, so it plays the same way every time. Fuzzing,
// what one input may cost is bounded, since a frame costs as much as a few refused lines
// and a whole state reply as much as fifty: one in kReloadEvery such inputs loads, one input
// in kFramesEvery runs its steps' frames (kFramesPerInput at most), one in kStateEvery may
// ask for the state, and a world grown by spawned objects is loaded afresh. Every reply
// must be one line holding an object.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/shell/App.h"
#include "engine/JsonParser.h"
#include "engine/World.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {

namespace {
constexpr long long kFramesPerInput = 2;  // a step asks for more: the rest is dropped
constexpr long long kReplayFramesPerStep = 60;
constexpr int kLinesPerInput = 4;
constexpr int kScenes = 3;  // loading, menu, game
constexpr int kGameScene = 2;
constexpr std::uint8_t kReload = 0xF0;
constexpr int kReloadEvery = 2000;
constexpr int kFramesEvery = 16;
constexpr int kStateEvery = 256;
constexpr std::size_t kGrownWorld = 4;  // times the objects of a freshly loaded game

struct Game {
    std::unique_ptr<app::App> app;
    std::size_t freshObjects = 0;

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
        const int status = app->StartDriven(Check);
        Expect(status == 0, "the game does not start");
        Load(kGameScene);
    }
    void Load(int scene) {
        app->Reload(scene);
        freshObjects = std::max(freshObjects, app->world().objects().size());
    }
    [[nodiscard]] bool Grown() const {
        return app->world().objects().size() > kGrownWorld * freshObjects;
    }
    // The writer makes valid JSON of every value (the line target reads its replies back);
    // what matters here is that nothing throws and the reply stays one line.
    static void Check(const std::string& reply) {
        Expect(!reply.empty() && reply.front() == '{' && reply.back() == '}' &&
                   reply.find('\n') == std::string::npos,
               "a reply that is not one line holding an object");
    }
};

bool AsksForState(std::string_view line) {
    if (line.find("state") == std::string_view::npos) return false;
    const engine::JsonParser::Result parsed = engine::JsonParser::Parse(line);
    return parsed.ok() && parsed.value.is_object() && parsed.value.value("cmd", "") == "state";
}

// Fuzzing, true once in `every` calls for each `counter`; replaying, always.
bool Now(int& counter, int every) {
    if (Replaying() || ++counter >= every) {
        counter = 0;
        return true;
    }
    return false;
}
}  // namespace

int ControlLines(const std::uint8_t* data, std::size_t size) {
    static Game game;
    static int sinceReload = 0;
    static int sinceFrames = 0;
    static int sinceState = 0;
    if (size == 0) return 0;
    if (data[0] >= kReload && Now(sinceReload, kReloadEvery)) {
        game.Load(data[0] % kScenes);
    } else if (!Replaying() && game.Grown()) {
        game.Load(kGameScene);
    }
    const bool stateAllowed = Now(sinceState, kStateEvery);
    long long frames = Now(sinceFrames, kFramesEvery) ? kFramesPerInput : 0;
    int lines = kLinesPerInput;
    std::string_view rest = Text(data + 1, size - 1);
    while (!rest.empty() && (Replaying() || lines-- > 0)) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!stateAllowed && AsksForState(line)) continue;
        if (Replaying()) {
            (void)game.app->Drive(line, kReplayFramesPerStep);
        } else {
            frames -= game.app->Drive(line, frames);
        }
    }
    return 0;
}

}  // namespace fuzz
