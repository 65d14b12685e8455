/*
 * Brings the game up, runs it turn by turn and takes it down. Run calls Start, which settles the
 * data folder and game data before touching SDL, then makes the backend, the platform stores and
 * the World, and opens a scene. Loop hands Iterate to the platform's frame runner, and a turn
 * takes control commands and runs a frame. The methods share Parts, whose pointers stay null until
 * Start fills them, so the order of steps in Start matters.
 */
#include "app/App.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "app/AnalyticsSetup.h"
#include "app/Backend.h"
#include "app/DataReader.h"
#include "app/GameQa.h"
#include "app/InputQa.h"
#include "app/RunFlowQa.h"
#include "app/LineReader.h"
#include "app/RankQa.h"
#include "app/MenuQa.h"
#include "app/Scenes.h"
#include "app/StartupQa.h"
#include "app/StartupServices.h"
#include "app/scene/ServicesPrefab.h"
#include "engine/AppLifecycle.h"
#include "engine/DateTime.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/UiEvents.h"
#include "platform/AudioManager.h"
#include "platform/Haptics.h"
#include "platform/Host.h"
#include "platform/Preferences.h"
#include "platform/SaveStore.h"
#include "platform/StoreReview.h"
#include "services/Bootstrapper3rd.h"
#include "services/InAppReview.h"

namespace app {

namespace {
constexpr int kUsageError = 2;
constexpr int kRuntimeError = 1;

// Returns an empty string on failure, which Start turns into exit status 2. A folder named in the
// options is created if missing.
std::string ResolveDataDir(const Options& o) {
    if (!o.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(o.dataDir, ec);
        if (ec) return {};
        return std::filesystem::absolute(o.dataDir).string();
    }
    const std::unique_ptr<char, decltype(&SDL_free)> pref(SDL_GetPrefPath(nullptr, "chomp-arena"),
                                                          SDL_free);
    if (!pref) return {};
    std::string dir = pref.get();
    if (!dir.empty() && dir.back() == '/') dir.pop_back();
    return dir;
}

// Tests seedGiven and not the value, so an explicit seed of 0 is honoured. Otherwise the
// performance counter makes runs differ.
std::uint64_t ChooseSeed(const Options& o) {
    return o.seedGiven ? o.seed : static_cast<std::uint64_t>(SDL_GetPerformanceCounter());
}
}  // namespace

struct App::Parts {
    GameData data;
    std::string dataDir;
    std::unique_ptr<platform::Preferences> prefs;
    std::unique_ptr<platform::SaveStore> save;
    std::unique_ptr<platform::AudioManager> audio;
    std::unique_ptr<platform::Haptics> haptics;
    std::unique_ptr<engine::GameCalendar> calendar;
    std::unique_ptr<StartupServices> startup;
    std::unique_ptr<Backend> backend;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::World> world;
    engine::AppLifecycle lifecycle;
    std::unique_ptr<LineReader> reader;
    std::unique_ptr<ControlProtocol> protocol;
    // Set once SDL_Init has succeeded. The destructor shuts SDL and its libraries down only then,
    // so it also suits a Start that failed early.
    bool sdlReady = false;
    bool inputEnded = false;
    std::unique_ptr<AnalyticsPlatform> analytics;
};

App::App(Options options) : options_(std::move(options)), parts_(std::make_unique<Parts>()) {}

// Goes from users to what they use: the protocol was built on the World, the renderer on the
// backend's renderer, and the haptics' rumble callback calls the backend. SDL quits only after
// these are gone; the rest of Parts follows with parts_.
App::~App() {
    if (!parts_) return;
    parts_->protocol.reset();
    parts_->world.reset();
    parts_->renderer.reset();
    parts_->haptics.reset();
    parts_->audio.reset();
    parts_->backend.reset();
    if (parts_->sdlReady) {
        engine::Fonts::Shutdown();
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
}

int App::Start() {
    Parts& p = *parts_;
    p.dataDir = ResolveDataDir(options_);
    if (p.dataDir.empty()) {
        std::fprintf(stderr, "chomp-arena: cannot use the data folder '%s'\n",
                     options_.dataDir.c_str());
        return kUsageError;
    }
    engine::log::OpenFile(p.dataDir);
    const std::string dataFile =
        options_.gameData.empty() ? DefaultGameDataPath() : options_.gameData;
    try {
        p.data = LoadGameData(dataFile);
    } catch (const DataError& e) {
        std::fprintf(stderr, "chomp-arena: %s\n", e.what());
        return kUsageError;
    }
    if (options_.headless) {
        // SDL reads these variables when it picks its drivers, so they must be set before
        // SDL_Init. The 1 replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // Otherwise SDL would make mouse events out of touches and touches out of the mouse, and one
    // tap would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::log::Error(std::string("App: SDL does not start: ") + SDL_GetError());
        return kRuntimeError;
    }
    p.sdlReady = true;
    if (TTF_Init() != 0)
        engine::log::Error(std::string("App: no text rendering: ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
    p.backend =
        options_.headless ? MakeHeadlessBackend() : MakeWindowBackend(options_, p.data.display);
    if (!p.backend) return kRuntimeError;
    p.renderer = std::make_unique<engine::Renderer>(p.backend->renderer());
    // Must run before the lines below: it makes the haptics that get the rumble callback and the
    // analytics whose settings go to the services prefab.
    StartPlatform();
    p.haptics->SetPadRumble([this](float strength, int milliseconds) {
        parts_->backend->RumblePad(strength, milliseconds);
    });
    p.world = std::make_unique<engine::World>(ChooseSeed(options_));
    engine::World& world = *p.world;
    world.hooks.events = [this] {
        Parts& q = *parts_;
        q.backend->PumpEvents(q.world->input(), q.lifecycle);
        engine::DispatchPointer(*q.world, q.world->input().BeginFrame());
    };
    world.hooks.draw = [this] { engine::DrawFrame(*parts_->world, *parts_->renderer); };
    // In the background nothing of the game runs, headless too (a `pause` command).
    p.lifecycle.pause.Connect([&world](bool paused) { world.SetAppPaused(paused); });
    // Needs the World made above, and comes before Build so that sounds, haptics and log lines of
    // the first scene reach the journals.
    if (options_.control) StartControl();
    RegisterServicesPrefab(p.data, p.analytics->settings, options_.headless);
    services::Bootstrapper3rd::Execute(world);
    services::CreateInAppReview(world, p.data.packageId, p.data.rank.rating.storeReview);
    RegisterScenes(world, p.data);
    // Listing reminders needs the loading scene, which schedules them.
    world.scenes().Build(options_.listNotifications ? kFirstScene
                                                    : options_.scene.value_or(kFirstScene));
    engine::log::Info("App: started, data folder " + p.dataDir);
    return 0;
}

// Without --frames only a quit request ends the run. With --frames 0 this is true at once, and
// Iterate stops before running a frame.
bool App::Done() const {
    const Parts& p = *parts_;
    if (p.lifecycle.quitRequested()) return true;
    return options_.frames && static_cast<long long>(p.world->frameCount()) >= *options_.frames;
}

// Handles commands until one starts a step, a quit is requested or no line is left. While a step
// is under way no line is read, so later commands wait for it. False means that headless input has
// ended; a requested quit returns true and is caught by the second Done in Iterate.
bool App::HandleControlInput() {
    Parts& p = *parts_;
    if (!p.protocol) return true;
    // Headless, frames only run for a step; a window keeps running and takes what came.
    const bool waitForCommands = options_.headless;
    while (!p.protocol->stepping() && !p.lifecycle.quitRequested()) {
        std::optional<std::string> line =
            waitForCommands ? p.reader->WaitPop() : p.reader->TryPop();
        if (!line) {
            if (waitForCommands) p.lifecycle.Quit();  // input ended: nothing more will come
            return !waitForCommands;
        }
        p.protocol->HandleLine(*line);
    }
    return true;
}

// The draw flag is set before the World runs its frame, Present follows the drawing, and the
// protocol is told last, when the frame is complete.
void App::RunFrame(bool draw) {
    Parts& p = *parts_;
    p.world->SetDrawThisFrame(draw);
    p.world->Frame(p.backend->NextFrameStep());
    if (draw) p.backend->Present();
    p.audio->Tick(p.world->realtime());
    if (p.protocol) p.protocol->OnFrameEnd();
}

void App::StartPlatform() {
    Parts& p = *parts_;
    // Files first: a corrupt one is moved aside and logged before anything reads it.
    p.prefs = std::make_unique<platform::Preferences>(p.dataDir);
    p.save = std::make_unique<platform::SaveStore>(p.dataDir);
    p.audio = std::make_unique<platform::AudioManager>(*p.prefs);
    p.haptics = std::make_unique<platform::Haptics>(*p.prefs, !options_.headless);
    // Headless runs (tests, QA) ask for pages as a player would but start no browser.
    if (options_.headless)
        platform::SetUrlOpener([](const std::string& url, std::string&) {
            engine::log::Info("App: headless, not opening " + url);
            return true;
        });
    // The dereference relies on ParseCommandLine having refused a --now that ParseIso cannot read.
    p.calendar = std::make_unique<engine::GameCalendar>(
        options_.now.empty() ? engine::GameCalendar::FromSystemClock()
                             : engine::GameCalendar(*engine::DateTime::ParseIso(options_.now)));
    // The World is made after this method, so the callback falls back to the calendar's start
    // until then. Capturing p by reference outlasts the method because it refers to the heap-held
    // Parts.
    p.analytics = StartAnalyticsPlatform(p.dataDir, p.data.analytics, options_.remoteConfig, [&p] {
        return p.world ? p.calendar->Now(p.world->wallTime()) : p.calendar->Start();
    });
    p.startup = std::make_unique<StartupServices>(options_, p.dataDir, [&p] {
        return p.calendar->Now(p.world ? p.world->wallTime() : 0.0);
    });
}

void App::StartControl() {
    Parts& p = *parts_;
    p.reader = std::make_unique<LineReader>();
    p.protocol = std::make_unique<ControlProtocol>(*p.world, *this, [](const std::string& line) {
        // Flushed line by line, so that a program reading the answers through a pipe gets each one
        // at once.
        std::cout << line << '\n' << std::flush;
    });
    engine::QaHooks& hooks = p.protocol->hooks();
    for (const char* journal : {"sounds", "haptics", "log"}) hooks.DeclareJournal(journal);
    p.audio->SetListener(
        [](std::string_view cue) { engine::QaHooks::Record("sounds", std::string(cue)); });
    p.haptics->SetListener([](platform::HapticPreset preset) {
        engine::QaHooks::Record("haptics",
                                preset == platform::HapticPreset::LightImpact ? "light" : "medium");
    });
    engine::log::SetListener([](engine::log::Level level, std::string_view line) {
        engine::QaHooks::Record("log", {{"level", engine::log::LevelName(level)}, {"text", line}});
    });
    RegisterGameQa(hooks, *p.world, p.data);
    RegisterStartupQa(hooks, *p.world);
    RegisterRunFlowQa(hooks, *p.world);
    RegisterRankQa(hooks, *p.world);
    RegisterMenuQa(hooks);
    RegisterInputQa(hooks, *p.world);
    hooks.AddStateField("now", this, [&p] { return p.calendar->Now(p.world->wallTime()).ToIso(); });
}

void App::Loop() {
    platform::host::RunFrames([this] { return Iterate(); }, parts_->backend->drawsEveryFrame());
}

// Done is asked again after the commands, because one of them may have requested a quit and no
// further frame should run. An idle turn skips both commands and frame but keeps the loop going.
bool App::Iterate() {
    Parts& p = *parts_;
    if (Done()) return false;
    if (p.backend->Idle(p.world->input(), p.lifecycle)) return true;
    if (!HandleControlInput() || Done()) return false;
    RunFrame(p.backend->drawsEveryFrame());
    return true;
}

int App::Run() {
    if (const int status = Start(); status != 0) return status;
    if (options_.listNotifications) {
        // Runs a fixed number of undrawn frames in place of Loop, so --frames and control commands
        // have no say here. Start has opened the loading scene, which schedules the reminders.
        for (int i = 0; i < kListNotificationsFrames; ++i) RunFrame(false);
        PrintNotificationSchedule(parts_->startup->notifications(), std::cout);
        return 0;
    }
    Loop();
    if (!options_.screenshot.empty()) {
        std::string error;
        if (!TakeScreenshot(options_.screenshot, error)) {
            engine::log::Error("App: " + error);
            return kRuntimeError;
        }
    }
    engine::log::Info("App: quit after " + std::to_string(parts_->world->frameCount()) + " frames");
    return 0;
}

bool App::TakeScreenshot(const std::string& path, std::string& error) {
    Parts& p = *parts_;
    // Draws afresh, since the last frame ran without drawing if the backend does not draw every
    // frame.
    engine::DrawFrame(*p.world, *p.renderer);
    if (!engine::SaveScreenshot(p.backend->renderer(), path)) {
        error = "cannot write '" + path + "'";
        return false;
    }
    return true;
}

void App::RequestQuit() {
    parts_->lifecycle.Quit();
}

}  // namespace app
